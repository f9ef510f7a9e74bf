#pragma once

#include <QOAuth2AuthorizationCodeFlow>

// The framework's authorisation-code flow with one addition: it can be put back to "not
// authenticated". The flow refuses a second renewal while an earlier one has not been
// answered, and takes a browser's redirect only while not authenticated, so a renewal that
// hung or was refused, or an earlier sign-in of the run, would otherwise block the next one.
class GoogleAuthorizationFlow : public QOAuth2AuthorizationCodeFlow
{
    Q_OBJECT
public:
    using QOAuth2AuthorizationCodeFlow::QOAuth2AuthorizationCodeFlow;

    void restart() { setStatus(Status::NotAuthenticated); }
};
