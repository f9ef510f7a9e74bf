/*
 * Maps each status to a fixed lower-case word; a value outside the enum reads "failed".
 */
#include "credentialstore.h"

const char* CredentialStore::statusName(Status status)
{
    switch (status) {
    case Status::Ok:
        return "ok";
    case Status::Absent:
        return "absent";
    case Status::Failed:
        return "failed";
    }
    return "failed";
}
