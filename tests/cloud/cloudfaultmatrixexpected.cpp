// The outcome each cell of the cloud fault matrix is expected to give (see CellResult in
// cloudfaultmatrix.h): the request, the failure mode, and after them the accepted outcomes,
// separated by '|' where a cell's outcome truly depends on timing, with a comment on why.
// '#' begins a comment.

#include "cloudfaultmatrix.h"

#include <QHash>
#include <QSet>

namespace CloudFaultMatrix {

// Holds the expected results of the fault matrix as one text table and answers two questions from
// it: which outcomes a cell may give, and what is wrong with the table itself. Both go through the
// same parser, which reads the whole text anew on each call, so nothing is kept between calls and
// no call has to come first. The lookup passes over malformed lines and takes the first row that
// fits. Malformed lines, unknown names, repeated cells and empty outcomes therefore show up in the
// check, not in the lookup.
const char* expectedTableText()
{
    // The raw literal ends at the first closing parenthesis directly followed by a double quote,
    // so the notes in the table must not contain that pair. Inside it, C++ comment signs are plain
    // text; only '#' hides words from the parser. The columns are lined up for the reader: the
    // parser needs at least one space between request, mode and outcome, and a tab does not count
    // as one. A cell where nothing is to happen needs its "-", because a line with only a request
    // and a mode is dropped as malformed.
    return R"(
# request         mode                   outcome

# A sign-in answered with a code other than 200, 401, 403, 418 and -1 gives no signal (the
# user may try again); 410 is such a code for a sign-in. A 200 without a usable token ends in
# a forced logout only. A redirect to another host is not followed by a form with a password:
# the redirect is the answer. cut_before_status: the network layer sends a request once more
# on a new connection when the server closed before any byte, and that one is answered.
sign_in             slow                   loginSuccess
sign_in             hang                   loginFailed 0+logoutSuccess true
sign_in             status_400             -
sign_in             status_401             loginFailed 2
sign_in             status_403             loginFailed 1+logoutSuccess true
sign_in             status_410             -
sign_in             status_418             loginFailed 2+logoutSuccess true
sign_in             status_500             -
sign_in             no_json                logoutSuccess true
sign_in             wrong_json_types       logoutSuccess true
sign_in             missing_key            logoutSuccess true
sign_in             redirect_301           loginSuccess
sign_in             redirect_302           loginSuccess
sign_in             redirect_307           loginSuccess
sign_in             redirect_308           loginSuccess
sign_in             redirect_other_host    -
sign_in             redirect_relative      loginSuccess
sign_in             redirect_no_location   loginSuccess
sign_in             redirect_303           -
sign_in             cut_before_status      loginSuccess
sign_in             cut_mid_body           loginFailed 0+logoutSuccess true
sign_in             untrusted_certificate  loginFailed 0+logoutSuccess true
sign_in             expired_token          -

# The stored e-mail session: 418 while restored is an expired session (4); 401 runs the
# e-mail check, after which the session counts as restored no more (2).
silent_sign_in      slow                   loginSuccess
silent_sign_in      hang                   loginFailed 0+logoutSuccess true
silent_sign_in      status_400             -
silent_sign_in      status_401             loginFailed 2
silent_sign_in      status_403             loginFailed 1+logoutSuccess true
silent_sign_in      status_410             -
silent_sign_in      status_418             loginFailed 4+logoutSuccess true
silent_sign_in      status_500             -
silent_sign_in      no_json                logoutSuccess true
silent_sign_in      wrong_json_types       logoutSuccess true
silent_sign_in      missing_key            logoutSuccess true
silent_sign_in      redirect_301           loginSuccess
silent_sign_in      redirect_302           loginSuccess
silent_sign_in      redirect_307           loginSuccess
silent_sign_in      redirect_308           loginSuccess
silent_sign_in      redirect_other_host    -
silent_sign_in      redirect_relative      loginSuccess
silent_sign_in      redirect_no_location   loginSuccess
silent_sign_in      redirect_303           -
silent_sign_in      cut_before_status      loginSuccess
silent_sign_in      cut_mid_body           loginFailed 0+logoutSuccess true
silent_sign_in      untrusted_certificate  loginFailed 0+logoutSuccess true
silent_sign_in      expired_token          -

# Renewed from the stored refresh token, then the e-mail check and the sign-in with the id
# token, which the fault hits. untrusted_certificate hits the first new connection, the token
# renewal's: no token answer, the renewal's watchdog after 10 s.
google_sign_in      slow                   loginSuccess
google_sign_in      hang                   loginFailed 0+logoutSuccess true
google_sign_in      status_400             -
google_sign_in      status_401             loginFailed 2+logoutSuccess true
google_sign_in      status_403             loginFailed 1+logoutSuccess true
google_sign_in      status_410             -
google_sign_in      status_418             loginFailed 2+logoutSuccess true
google_sign_in      status_500             -
google_sign_in      no_json                logoutSuccess true
google_sign_in      wrong_json_types       logoutSuccess true
google_sign_in      missing_key            logoutSuccess true
google_sign_in      redirect_301           loginSuccess
google_sign_in      redirect_302           loginSuccess
google_sign_in      redirect_307           loginSuccess
google_sign_in      redirect_308           loginSuccess
google_sign_in      redirect_other_host    -
google_sign_in      redirect_relative      loginSuccess
google_sign_in      redirect_no_location   loginSuccess
google_sign_in      redirect_303           -
google_sign_in      cut_before_status      loginSuccess
google_sign_in      cut_mid_body           loginFailed 0+logoutSuccess true
google_sign_in      untrusted_certificate  loginFailed 0+logoutSuccess true
google_sign_in      expired_token          -

# The code alone decides (202), the body is not read. Not followed to another host: the form
# holds the password.
registration        slow                   registrationSuccess
registration        hang                   registrationFailure -1
registration        status_400             registrationFailure 400
registration        status_401             registrationFailure 401
registration        status_403             registrationFailure 403
registration        status_410             registrationFailure 410
registration        status_418             registrationFailure 418
registration        status_500             registrationFailure 500
registration        no_json                registrationSuccess
registration        wrong_json_types       registrationSuccess
registration        missing_key            registrationSuccess
registration        redirect_301           registrationSuccess
registration        redirect_302           registrationSuccess
registration        redirect_307           registrationSuccess
registration        redirect_308           registrationSuccess
registration        redirect_other_host    registrationFailure 302
registration        redirect_relative      registrationSuccess
registration        redirect_no_location   registrationSuccess
registration        redirect_303           registrationFailure 303
registration        cut_before_status      registrationSuccess
registration        cut_mid_body           registrationFailure -1
registration        untrusted_certificate  registrationFailure -1
registration        expired_token          registrationFailure 410

# A "nick_available" that is no JSON boolean reads false: the nick counts as taken.
nick_check          slow                   registrationApproved L
nick_check          hang                   unexpectedError
nick_check          status_400             unexpectedError
nick_check          status_401             unexpectedError
nick_check          status_403             unexpectedError
nick_check          status_410             unexpectedError
nick_check          status_418             unexpectedError
nick_check          status_500             unexpectedError
nick_check          no_json                unexpectedError
nick_check          wrong_json_types       nickOccupied
nick_check          missing_key            unexpectedError
nick_check          redirect_301           registrationApproved L
nick_check          redirect_302           registrationApproved L
nick_check          redirect_307           registrationApproved L
nick_check          redirect_308           registrationApproved L
nick_check          redirect_other_host    registrationApproved L
nick_check          redirect_relative      registrationApproved L
nick_check          redirect_no_location   registrationApproved L
nick_check          redirect_303           unexpectedError
nick_check          cut_before_status      registrationApproved L
nick_check          cut_mid_body           unexpectedError
nick_check          untrusted_certificate  unexpectedError
nick_check          expired_token          unexpectedError

# The fault hits the reset request that follows the e-mail check.
reset               slow                   resetPasswordSuccess false false
reset               hang                   unexpectedError
reset               status_400             unexpectedError
reset               status_401             unexpectedError
reset               status_403             unexpectedError
reset               status_410             unexpectedError
reset               status_418             unexpectedError
reset               status_500             unexpectedError
reset               no_json                unexpectedError
reset               wrong_json_types       unexpectedError
reset               missing_key            unexpectedError
reset               redirect_301           resetPasswordSuccess false false
reset               redirect_302           resetPasswordSuccess false false
reset               redirect_307           resetPasswordSuccess false false
reset               redirect_308           resetPasswordSuccess false false
reset               redirect_other_host    resetPasswordSuccess false false
reset               redirect_relative      resetPasswordSuccess false false
reset               redirect_no_location   resetPasswordSuccess false false
reset               redirect_303           unexpectedError
reset               cut_before_status      resetPasswordSuccess false false
reset               cut_mid_body           unexpectedError
reset               untrusted_certificate  unexpectedError
reset               expired_token          unexpectedError

# 410 is an expired sign-in: signed in again, the edit is sent again. The name-only edit
# holds no password, so it is followed to the other host, which refuses it without a token.
profile_edit        slow                   editSuccess
profile_edit        hang                   editFailure -1
profile_edit        status_400             editFailure 0
profile_edit        status_401             editFailure 0
profile_edit        status_403             editFailure 0
profile_edit        status_410             editSuccess
profile_edit        status_418             editFailure 0
profile_edit        status_500             editFailure 0
profile_edit        no_json                editFailure 0
profile_edit        wrong_json_types       editFailure 0
profile_edit        missing_key            editSuccess
profile_edit        redirect_301           editSuccess
profile_edit        redirect_302           editSuccess
profile_edit        redirect_307           editSuccess
profile_edit        redirect_308           editSuccess
profile_edit        redirect_other_host    editFailure 0
profile_edit        redirect_relative      editSuccess
profile_edit        redirect_no_location   editSuccess
profile_edit        redirect_303           editFailure 0
profile_edit        cut_before_status      editSuccess
profile_edit        cut_mid_body           editFailure -1
profile_edit        untrusted_certificate  editFailure -1
profile_edit        expired_token          editSuccess

# The unit is regionally locked by the cloud ("oem 1 1 1": producer, replica, lock for the
# dashboard to write onto the unit). A failed request publishes an empty list; an unusable
# body publishes nothing, and a lock that is no number is none (wrong_json_types); a
# catalogue without "FW" still carries the unit's values. The other host answers with its
# own catalogue and lock.
unit_catalogue      slow                   oem 1 1 1+list mosfet 3
unit_catalogue      hang                   list mosfet 0
unit_catalogue      status_400             list mosfet 0
unit_catalogue      status_401             list mosfet 0
unit_catalogue      status_403             list mosfet 0
unit_catalogue      status_410             list mosfet 0
unit_catalogue      status_418             list mosfet 0
unit_catalogue      status_500             list mosfet 0
unit_catalogue      no_json                -
unit_catalogue      wrong_json_types       -
unit_catalogue      missing_key            oem 1 1 1
unit_catalogue      redirect_301           oem 1 1 1+list mosfet 3
unit_catalogue      redirect_302           oem 1 1 1+list mosfet 3
unit_catalogue      redirect_307           oem 1 1 1+list mosfet 3
unit_catalogue      redirect_308           oem 1 1 1+list mosfet 3
unit_catalogue      redirect_other_host    oem 1 1 0+list mosfet 3
unit_catalogue      redirect_relative      oem 1 1 1+list mosfet 3
unit_catalogue      redirect_no_location   oem 1 1 1+list mosfet 3
unit_catalogue      redirect_303           list mosfet 0
unit_catalogue      cut_before_status      oem 1 1 1+list mosfet 3
unit_catalogue      cut_mid_body           list mosfet 0
unit_catalogue      untrusted_certificate  list mosfet 0
unit_catalogue      expired_token          list mosfet 0

# A failed request changes nothing for the adapter.
cordex_catalogue    slow                   list cordex 1
cordex_catalogue    hang                   -
cordex_catalogue    status_400             -
cordex_catalogue    status_401             -
cordex_catalogue    status_403             -
cordex_catalogue    status_410             -
cordex_catalogue    status_418             -
cordex_catalogue    status_500             -
cordex_catalogue    no_json                -
cordex_catalogue    wrong_json_types       -
cordex_catalogue    missing_key            -
cordex_catalogue    redirect_301           list cordex 1
cordex_catalogue    redirect_302           list cordex 1
cordex_catalogue    redirect_307           list cordex 1
cordex_catalogue    redirect_308           list cordex 1
cordex_catalogue    redirect_other_host    list cordex 1
cordex_catalogue    redirect_relative      list cordex 1
cordex_catalogue    redirect_no_location   list cordex 1
cordex_catalogue    redirect_303           -
cordex_catalogue    cut_before_status      list cordex 1
cordex_catalogue    cut_mid_body           -
cordex_catalogue    untrusted_certificate  -
cordex_catalogue    expired_token          -

# A package is on the unit and handed to the wired link only from an answer that passed the
# checks; every other answer is "init_failed" and leaves nothing on the unit.
unit_download       slow                   wired 35+package 24
unit_download       hang                   status mosfet init_failed
unit_download       status_400             status mosfet init_failed
unit_download       status_401             status mosfet init_failed
unit_download       status_403             status mosfet init_failed
unit_download       status_410             status mosfet init_failed
unit_download       status_418             status mosfet init_failed
unit_download       status_500             status mosfet init_failed
unit_download       no_json                status mosfet init_failed
unit_download       wrong_json_types       status mosfet init_failed
unit_download       missing_key            status mosfet init_failed
unit_download       redirect_301           wired 35+package 24
unit_download       redirect_302           wired 35+package 24
unit_download       redirect_307           wired 35+package 24
unit_download       redirect_308           wired 35+package 24
unit_download       redirect_other_host    status mosfet init_failed
unit_download       redirect_relative      wired 35+package 24
unit_download       redirect_no_location   wired 35+package 24
unit_download       redirect_303           status mosfet init_failed
unit_download       cut_before_status      wired 35+package 24
unit_download       cut_mid_body           status mosfet init_failed
unit_download       untrusted_certificate  status mosfet init_failed
unit_download       expired_token          status mosfet init_failed

# "link_id" of the wrong JSON type reads 0.
cordex_report       slow                   link 4711
cordex_report       hang                   -
cordex_report       status_400             -
cordex_report       status_401             -
cordex_report       status_403             -
cordex_report       status_410             -
cordex_report       status_418             -
cordex_report       status_500             -
cordex_report       no_json                -
cordex_report       wrong_json_types       link 0
cordex_report       missing_key            -
cordex_report       redirect_301           link 4711
cordex_report       redirect_302           link 4711
cordex_report       redirect_307           link 4711
cordex_report       redirect_308           link 4711
cordex_report       redirect_other_host    link 4711
cordex_report       redirect_relative      link 4711
cordex_report       redirect_no_location   link 4711
cordex_report       redirect_303           -
cordex_report       cut_before_status      link 4711
cordex_report       cut_mid_body           -
cordex_report       untrusted_certificate  -
cordex_report       expired_token          -

# Any answer, or none within the transfer time-out, ends the closing sequence.
exit_report         slow                   exit
exit_report         hang                   exit
exit_report         status_400             exit
exit_report         status_401             exit
exit_report         status_403             exit
exit_report         status_410             exit
exit_report         status_418             exit
exit_report         status_500             exit
exit_report         no_json                exit
exit_report         wrong_json_types       exit
exit_report         missing_key            exit
exit_report         redirect_301           exit
exit_report         redirect_302           exit
exit_report         redirect_307           exit
exit_report         redirect_308           exit
exit_report         redirect_other_host    exit
exit_report         redirect_relative      exit
exit_report         redirect_no_location   exit
exit_report         redirect_303           exit
exit_report         cut_before_status      exit
exit_report         cut_mid_body           exit
exit_report         untrusted_certificate  exit
exit_report         expired_token          exit

# The code decides (200 or 201), the body is not read.
regional_lock       slow                   lock true
regional_lock       hang                   lock false
regional_lock       status_400             lock false
regional_lock       status_401             lock false
regional_lock       status_403             lock false
regional_lock       status_410             lock false
regional_lock       status_418             lock false
regional_lock       status_500             lock false
regional_lock       no_json                lock true
regional_lock       wrong_json_types       lock true
regional_lock       missing_key            lock true
regional_lock       redirect_301           lock true
regional_lock       redirect_302           lock true
regional_lock       redirect_307           lock true
regional_lock       redirect_308           lock true
regional_lock       redirect_other_host    lock true
regional_lock       redirect_relative      lock true
regional_lock       redirect_no_location   lock true
regional_lock       redirect_303           lock false
regional_lock       cut_before_status      lock true
regional_lock       cut_mid_body           lock false
regional_lock       untrusted_certificate  lock false
regional_lock       expired_token          lock false

# The code decides (201), the body is not read.
manual_report       slow                   report sendSuccess
manual_report       hang                   report sendFailure -1
manual_report       status_400             report sendFailure 400
manual_report       status_401             report sendFailure 401
manual_report       status_403             report sendFailure 403
manual_report       status_410             report sendFailure 410
manual_report       status_418             report sendFailure 418
manual_report       status_500             report sendFailure 500
manual_report       no_json                report sendSuccess
manual_report       wrong_json_types       report sendSuccess
manual_report       missing_key            report sendSuccess
manual_report       redirect_301           report sendSuccess
manual_report       redirect_302           report sendSuccess
manual_report       redirect_307           report sendSuccess
manual_report       redirect_308           report sendSuccess
manual_report       redirect_other_host    report sendSuccess
manual_report       redirect_relative      report sendSuccess
manual_report       redirect_no_location   report sendSuccess
manual_report       redirect_303           report sendFailure 303
manual_report       cut_before_status      report sendSuccess
manual_report       cut_mid_body           report sendFailure -1
manual_report       untrusted_certificate  report sendFailure -1
manual_report       expired_token          report sendFailure 410

# The logo is written only from an answer 200 that passed the checks.
producer_data       slow                   logo
producer_data       hang                   -
producer_data       status_400             -
producer_data       status_401             -
producer_data       status_403             -
producer_data       status_410             -
producer_data       status_418             -
producer_data       status_500             -
producer_data       no_json                -
producer_data       wrong_json_types       -
producer_data       missing_key            -
producer_data       redirect_301           logo
producer_data       redirect_302           logo
producer_data       redirect_307           logo
producer_data       redirect_308           logo
producer_data       redirect_other_host    -
producer_data       redirect_relative      logo
producer_data       redirect_no_location   logo
producer_data       redirect_303           -
producer_data       cut_before_status      logo
producer_data       cut_mid_body           -
producer_data       untrusted_certificate  -
producer_data       expired_token          -

# The other host answers with its own message.
inbox               slow                   message 7
inbox               hang                   -
inbox               status_400             -
inbox               status_401             -
inbox               status_403             -
inbox               status_410             -
inbox               status_418             -
inbox               status_500             -
inbox               no_json                -
inbox               wrong_json_types       -
inbox               missing_key            message 7
inbox               redirect_301           message 7
inbox               redirect_302           message 7
inbox               redirect_307           message 7
inbox               redirect_308           message 7
inbox               redirect_other_host    message 1
inbox               redirect_relative      message 7
inbox               redirect_no_location   message 7
inbox               redirect_303           -
inbox               cut_before_status      message 7
inbox               cut_mid_body           -
inbox               untrusted_certificate  -
inbox               expired_token          -

# 410 is an expired sign-in: signed in again, the feedback is sent again. The other host gets
# no bearer token and refuses it.
feedback            slow                   feedback sendSuccess
feedback            hang                   feedback sendFailure -1
feedback            status_400             feedback sendFailure 400
feedback            status_401             feedback sendFailure 401
feedback            status_403             feedback sendFailure 403
feedback            status_410             feedback sendSuccess
feedback            status_418             feedback sendFailure 418
feedback            status_500             feedback sendFailure 500
feedback            no_json                feedback sendSuccess
feedback            wrong_json_types       feedback sendSuccess
feedback            missing_key            feedback sendSuccess
feedback            redirect_301           feedback sendSuccess
feedback            redirect_302           feedback sendSuccess
feedback            redirect_307           feedback sendSuccess
feedback            redirect_308           feedback sendSuccess
feedback            redirect_other_host    feedback sendFailure 401
feedback            redirect_relative      feedback sendSuccess
feedback            redirect_no_location   feedback sendSuccess
feedback            redirect_303           feedback sendFailure 303
feedback            cut_before_status      feedback sendSuccess
feedback            cut_mid_body           feedback sendFailure -1
feedback            untrusted_certificate  feedback sendFailure -1
feedback            expired_token          feedback sendSuccess

# The register was empty: "rows 0" is nothing taken.
equipment_data      slow                   rows 1
equipment_data      hang                   rows 0
equipment_data      status_400             rows 0
equipment_data      status_401             rows 0
equipment_data      status_403             rows 0
equipment_data      status_410             rows 0
equipment_data      status_418             rows 0
equipment_data      status_500             rows 0
equipment_data      no_json                rows 0
equipment_data      wrong_json_types       rows 0
equipment_data      missing_key            rows 0
equipment_data      redirect_301           rows 1
equipment_data      redirect_302           rows 1
equipment_data      redirect_307           rows 1
equipment_data      redirect_308           rows 1
equipment_data      redirect_other_host    rows 0
equipment_data      redirect_relative      rows 1
equipment_data      redirect_no_location   rows 1
equipment_data      redirect_303           rows 0
equipment_data      cut_before_status      rows 1
equipment_data      cut_mid_body           rows 0
equipment_data      untrusted_certificate  rows 0
equipment_data      expired_token          rows 0

# Registered at the other host, the refresh that follows asks the configured one.
equipment_register  slow                   registerEcosystemItemSuccess+rows 1
equipment_register  hang                   registerEcosystemItemFailure -1+rows 0
equipment_register  status_400             registerEcosystemItemFailure 400+rows 0
equipment_register  status_401             registerEcosystemItemFailure 401+rows 0
equipment_register  status_403             registerEcosystemItemFailure 403+rows 0
equipment_register  status_410             registerEcosystemItemFailure 410+rows 0
equipment_register  status_418             registerEcosystemItemFailure 418+rows 0
equipment_register  status_500             registerEcosystemItemFailure 500+rows 0
equipment_register  no_json                registerEcosystemItemSuccess+rows 1
equipment_register  wrong_json_types       registerEcosystemItemSuccess+rows 1
equipment_register  missing_key            registerEcosystemItemSuccess+rows 1
equipment_register  redirect_301           registerEcosystemItemSuccess+rows 1
equipment_register  redirect_302           registerEcosystemItemSuccess+rows 1
equipment_register  redirect_307           registerEcosystemItemSuccess+rows 1
equipment_register  redirect_308           registerEcosystemItemSuccess+rows 1
equipment_register  redirect_other_host    registerEcosystemItemSuccess+rows 0
equipment_register  redirect_relative      registerEcosystemItemSuccess+rows 1
equipment_register  redirect_no_location   registerEcosystemItemSuccess+rows 1
equipment_register  redirect_303           registerEcosystemItemFailure 303+rows 0
equipment_register  cut_before_status      registerEcosystemItemSuccess+rows 1
equipment_register  cut_mid_body           registerEcosystemItemFailure -1+rows 0
equipment_register  untrusted_certificate  registerEcosystemItemFailure -1+rows 0
equipment_register  expired_token          registerEcosystemItemFailure 410+rows 0

# A refused removal: the unexpected error, then the refresh shows the server's register.
# cut_mid_body: the server removed the unit, its answer was cut.
equipment_remove    slow                   unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    hang                   ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    status_400             ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    status_401             ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    status_403             ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    status_410             ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    status_418             ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    status_500             ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    no_json                unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    wrong_json_types       unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    missing_key            unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    redirect_301           unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    redirect_302           unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    redirect_307           unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    redirect_308           unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    redirect_other_host    ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    redirect_relative      unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    redirect_no_location   unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    redirect_303           ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    cut_before_status      unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    cut_mid_body           ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 0
equipment_remove    untrusted_certificate  ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
equipment_remove    expired_token          ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1

# The refresh that ends a removal: an answer that is an object without an "equipment" array
# (every error answer with a JSON body) changes nothing and emits nothing, so the details page
# is not released; one that does not parse releases it with an empty register.
removal_refresh     slow                   unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     hang                   unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     status_400             rows 1
removal_refresh     status_401             rows 1
removal_refresh     status_403             rows 1
removal_refresh     status_410             rows 1
removal_refresh     status_418             rows 1
removal_refresh     status_500             rows 1
removal_refresh     no_json                unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     wrong_json_types       rows 1
removal_refresh     missing_key            rows 1
removal_refresh     redirect_301           unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     redirect_302           unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     redirect_307           unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     redirect_308           unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     redirect_other_host    unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     redirect_relative      unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     redirect_no_location   unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     redirect_303           unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     cut_before_status      unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     cut_mid_body           unregisterEcosystemEquipmentFinished+rows 0
removal_refresh     untrusted_certificate  ecosystemUnexpectedError+unregisterEcosystemEquipmentFinished+rows 1
removal_refresh     expired_token          rows 1

# The Wavlet's catalogue: an answer other than a 200 whose "FW" is an array gives no list (the
# page keeps what it showed). The other host serves a catalogue of its own (no credentials).
wavlet_catalogue    slow                   list wavlet 2
wavlet_catalogue    hang                   -
wavlet_catalogue    status_400             -
wavlet_catalogue    status_401             -
wavlet_catalogue    status_403             -
wavlet_catalogue    status_410             -
wavlet_catalogue    status_418             -
wavlet_catalogue    status_500             -
wavlet_catalogue    no_json                -
wavlet_catalogue    wrong_json_types       -
wavlet_catalogue    missing_key            -
wavlet_catalogue    redirect_301           list wavlet 2
wavlet_catalogue    redirect_302           list wavlet 2
wavlet_catalogue    redirect_307           list wavlet 2
wavlet_catalogue    redirect_308           list wavlet 2
wavlet_catalogue    redirect_other_host    list wavlet 2
wavlet_catalogue    redirect_relative      list wavlet 2
wavlet_catalogue    redirect_no_location   list wavlet 2
wavlet_catalogue    redirect_303           -
wavlet_catalogue    cut_before_status      list wavlet 2
wavlet_catalogue    cut_mid_body           -
wavlet_catalogue    untrusted_certificate  -
wavlet_catalogue    expired_token          -

# The Wavlet's download: only a 200 with a package that reads starts the transfer (event 10 to
# the Wavlet's queue, its chunks loaded); every other answer is init_failed. The other host
# holds no such release (404).
wavlet_download     slow                   wavlet 10+package 5
wavlet_download     hang                   status wavlet init_failed
wavlet_download     status_400             status wavlet init_failed
wavlet_download     status_401             status wavlet init_failed
wavlet_download     status_403             status wavlet init_failed
wavlet_download     status_410             status wavlet init_failed
wavlet_download     status_418             status wavlet init_failed
wavlet_download     status_500             status wavlet init_failed
wavlet_download     no_json                status wavlet init_failed
wavlet_download     wrong_json_types       status wavlet init_failed
wavlet_download     missing_key            status wavlet init_failed
wavlet_download     redirect_301           wavlet 10+package 5
wavlet_download     redirect_302           wavlet 10+package 5
wavlet_download     redirect_307           wavlet 10+package 5
wavlet_download     redirect_308           wavlet 10+package 5
wavlet_download     redirect_other_host    status wavlet init_failed
wavlet_download     redirect_relative      wavlet 10+package 5
wavlet_download     redirect_no_location   wavlet 10+package 5
wavlet_download     redirect_303           status wavlet init_failed
wavlet_download     cut_before_status      wavlet 10+package 5
wavlet_download     cut_mid_body           status wavlet init_failed
wavlet_download     untrusted_certificate  status wavlet init_failed
wavlet_download     expired_token          status wavlet init_failed

# The Kestro's catalogue, as the unit's: a failure gives an empty list; a 200 whose body is no
# catalogue gives nothing. Its answer holds no producer data.
kestro_catalogue    slow                   list mosfet 1
kestro_catalogue    hang                   list mosfet 0
kestro_catalogue    status_400             list mosfet 0
kestro_catalogue    status_401             list mosfet 0
kestro_catalogue    status_403             list mosfet 0
kestro_catalogue    status_410             list mosfet 0
kestro_catalogue    status_418             list mosfet 0
kestro_catalogue    status_500             list mosfet 0
kestro_catalogue    no_json                -
kestro_catalogue    wrong_json_types       -
kestro_catalogue    missing_key            -
kestro_catalogue    redirect_301           list mosfet 1
kestro_catalogue    redirect_302           list mosfet 1
kestro_catalogue    redirect_307           list mosfet 1
kestro_catalogue    redirect_308           list mosfet 1
kestro_catalogue    redirect_other_host    list mosfet 1
kestro_catalogue    redirect_relative      list mosfet 1
kestro_catalogue    redirect_no_location   list mosfet 1
kestro_catalogue    redirect_303           list mosfet 0
kestro_catalogue    cut_before_status      list mosfet 1
kestro_catalogue    cut_mid_body           list mosfet 0
kestro_catalogue    untrusted_certificate  list mosfet 0
kestro_catalogue    expired_token          list mosfet 0

# The Kestro's download, and the adapter's below: a package on the device only with its
# hand-over to the wired link (35 for the unit, 24 for the adapter), init_failed otherwise.
kestro_download     slow                   wired 35+package 8
kestro_download     hang                   status mosfet init_failed
kestro_download     status_400             status mosfet init_failed
kestro_download     status_401             status mosfet init_failed
kestro_download     status_403             status mosfet init_failed
kestro_download     status_410             status mosfet init_failed
kestro_download     status_418             status mosfet init_failed
kestro_download     status_500             status mosfet init_failed
kestro_download     no_json                status mosfet init_failed
kestro_download     wrong_json_types       status mosfet init_failed
kestro_download     missing_key            status mosfet init_failed
kestro_download     redirect_301           wired 35+package 8
kestro_download     redirect_302           wired 35+package 8
kestro_download     redirect_307           wired 35+package 8
kestro_download     redirect_308           wired 35+package 8
kestro_download     redirect_other_host    status mosfet init_failed
kestro_download     redirect_relative      wired 35+package 8
kestro_download     redirect_no_location   wired 35+package 8
kestro_download     redirect_303           status mosfet init_failed
kestro_download     cut_before_status      wired 35+package 8
kestro_download     cut_mid_body           status mosfet init_failed
kestro_download     untrusted_certificate  status mosfet init_failed
kestro_download     expired_token          status mosfet init_failed

cordex_download     slow                   wired 24+package 12
cordex_download     hang                   status cordex init_failed
cordex_download     status_400             status cordex init_failed
cordex_download     status_401             status cordex init_failed
cordex_download     status_403             status cordex init_failed
cordex_download     status_410             status cordex init_failed
cordex_download     status_418             status cordex init_failed
cordex_download     status_500             status cordex init_failed
cordex_download     no_json                status cordex init_failed
cordex_download     wrong_json_types       status cordex init_failed
cordex_download     missing_key            status cordex init_failed
cordex_download     redirect_301           wired 24+package 12
cordex_download     redirect_302           wired 24+package 12
cordex_download     redirect_307           wired 24+package 12
cordex_download     redirect_308           wired 24+package 12
cordex_download     redirect_other_host    status cordex init_failed
cordex_download     redirect_relative      wired 24+package 12
cordex_download     redirect_no_location   wired 24+package 12
cordex_download     redirect_303           status cordex init_failed
cordex_download     cut_before_status      wired 24+package 12
cordex_download     cut_mid_body           status cordex init_failed
cordex_download     untrusted_certificate  status cordex init_failed
cordex_download     expired_token          status cordex init_failed

# A gearbox registered to the user's unit: the register read again after a 201 shows it. The
# other host knows no such unit (405: shown as already registered).
gearbox_register    slow                   registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    hang                   registerEcosystemItemFailure -1+rows 1+bought 2026-03-02
gearbox_register    status_400             registerEcosystemItemFailure 400+rows 1+bought 2026-03-02
gearbox_register    status_401             registerEcosystemItemFailure 401+rows 1+bought 2026-03-02
gearbox_register    status_403             registerEcosystemItemFailure 403+rows 1+bought 2026-03-02
gearbox_register    status_410             registerEcosystemItemFailure 410+rows 1+bought 2026-03-02
gearbox_register    status_418             registerEcosystemItemFailure 418+rows 1+bought 2026-03-02
gearbox_register    status_500             registerEcosystemItemFailure 500+rows 1+bought 2026-03-02
gearbox_register    no_json                registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    wrong_json_types       registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    missing_key            registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    redirect_301           registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    redirect_302           registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    redirect_307           registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    redirect_308           registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    redirect_other_host    registerEcosystemItemFailure 405+rows 1+bought 2026-03-02
gearbox_register    redirect_relative      registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    redirect_no_location   registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    redirect_303           registerEcosystemItemFailure 303+rows 1+bought 2026-03-02
gearbox_register    cut_before_status      registerEcosystemItemSuccess+rows 1+gearbox GB0000007001+bought 2026-03-02
gearbox_register    cut_mid_body           registerEcosystemItemFailure -1+rows 1+bought 2026-03-02
gearbox_register    untrusted_certificate  registerEcosystemItemFailure -1+rows 1+bought 2026-03-02
gearbox_register    expired_token          registerEcosystemItemFailure 410+rows 1+bought 2026-03-02

# A new purchase date: a 201 leads to the tagged refresh, whose answer gives the new date; any
# other answer is the unexpected error, the date stays. Registered at the other host, the
# refresh asks the configured one, which still holds the old date.
purchase_date       slow                   updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       hang                   ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       status_400             ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       status_401             ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       status_403             ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       status_410             ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       status_418             ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       status_500             ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       no_json                updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       wrong_json_types       updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       missing_key            updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       redirect_301           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       redirect_302           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       redirect_307           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       redirect_308           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       redirect_other_host    updateEcosystemItemWarrantyDate+rows 1+bought 2026-03-02
purchase_date       redirect_relative      updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       redirect_no_location   updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       redirect_303           ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       cut_before_status      updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_date       cut_mid_body           ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       untrusted_certificate  ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_date       expired_token          ecosystemUnexpectedError+rows 1+bought 2026-03-02

# The refresh that ends a purchase-date change: an object without an "equipment" array (every
# error answer with a JSON body, wrong types, missing key) changes nothing and emits nothing;
# one that does not parse (no answer, cut, HTML, 303) empties the register with the unexpected
# error. The other host's register is empty. untrusted_certificate lands on the registration
# before it (the first new connection): the chain ends there.
purchase_refresh    slow                   updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    hang                   ecosystemUnexpectedError+rows 0
purchase_refresh    status_400             rows 1+bought 2026-03-02
purchase_refresh    status_401             rows 1+bought 2026-03-02
purchase_refresh    status_403             rows 1+bought 2026-03-02
purchase_refresh    status_410             rows 1+bought 2026-03-02
purchase_refresh    status_418             rows 1+bought 2026-03-02
purchase_refresh    status_500             rows 1+bought 2026-03-02
purchase_refresh    no_json                ecosystemUnexpectedError+rows 0
purchase_refresh    wrong_json_types       rows 1+bought 2026-03-02
purchase_refresh    missing_key            rows 1+bought 2026-03-02
purchase_refresh    redirect_301           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    redirect_302           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    redirect_307           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    redirect_308           updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    redirect_other_host    updateEcosystemItemWarrantyDate+rows 0
purchase_refresh    redirect_relative      updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    redirect_no_location   updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    redirect_303           ecosystemUnexpectedError+rows 0
purchase_refresh    cut_before_status      updateEcosystemItemWarrantyDate+rows 1+bought 2026-05-04
purchase_refresh    cut_mid_body           ecosystemUnexpectedError+rows 0
purchase_refresh    untrusted_certificate  ecosystemUnexpectedError+rows 1+bought 2026-03-02
purchase_refresh    expired_token          rows 1+bought 2026-03-02

# A unit's usage report when it connects (untagged), and the same for a unit of the Wavlet
# kind under its own request kind: only the messages about the unit in its answer are read
# ("statements_sn"); a failure shows nothing. The other host has no messages for it.
usage_report        slow                   message 12
usage_report        hang                   -
usage_report        status_400             -
usage_report        status_401             -
usage_report        status_403             -
usage_report        status_410             -
usage_report        status_418             -
usage_report        status_500             -
usage_report        no_json                -
usage_report        wrong_json_types       -
usage_report        missing_key            -
usage_report        redirect_301           message 12
usage_report        redirect_302           message 12
usage_report        redirect_307           message 12
usage_report        redirect_308           message 12
usage_report        redirect_other_host    -
usage_report        redirect_relative      message 12
usage_report        redirect_no_location   message 12
usage_report        redirect_303           -
usage_report        cut_before_status      message 12
usage_report        cut_mid_body           -
usage_report        untrusted_certificate  -
usage_report        expired_token          -

wavlet_report       slow                   message 12
wavlet_report       hang                   -
wavlet_report       status_400             -
wavlet_report       status_401             -
wavlet_report       status_403             -
wavlet_report       status_410             -
wavlet_report       status_418             -
wavlet_report       status_500             -
wavlet_report       no_json                -
wavlet_report       wrong_json_types       -
wavlet_report       missing_key            -
wavlet_report       redirect_301           message 12
wavlet_report       redirect_302           message 12
wavlet_report       redirect_307           message 12
wavlet_report       redirect_308           message 12
wavlet_report       redirect_other_host    -
wavlet_report       redirect_relative      message 12
wavlet_report       redirect_no_location   message 12
wavlet_report       redirect_303           -
wavlet_report       cut_before_status      message 12
wavlet_report       cut_mid_body           -
wavlet_report       untrusted_certificate  -
wavlet_report       expired_token          -

# A sign-in with a mistyped password (401), then the e-mail check that says why: a usable
# answer gives loginFailed 2 (values that are no booleans read false: the same). Every other
# answer is the unexpected error, never a sign-in. untrusted_certificate lands on the sign-in's
# new connection: no answer, the forced logout.
email_check         slow                   loginFailed 2
email_check         hang                   unexpectedError
email_check         status_400             unexpectedError
email_check         status_401             unexpectedError
email_check         status_403             unexpectedError
email_check         status_410             unexpectedError
email_check         status_418             unexpectedError
email_check         status_500             unexpectedError
email_check         no_json                unexpectedError
email_check         wrong_json_types       loginFailed 2
email_check         missing_key            unexpectedError
email_check         redirect_301           loginFailed 2
email_check         redirect_302           loginFailed 2
email_check         redirect_307           loginFailed 2
email_check         redirect_308           loginFailed 2
email_check         redirect_other_host    loginFailed 2
email_check         redirect_relative      loginFailed 2
email_check         redirect_no_location   loginFailed 2
email_check         redirect_303           unexpectedError
email_check         cut_before_status      loginFailed 2
email_check         cut_mid_body           unexpectedError
email_check         untrusted_certificate  loginFailed 0+logoutSuccess true
email_check         expired_token          unexpectedError

# Sent ("sent": the stand-in got it), their answers not read. The block-checksum log of a unit
# download: the package is handed on whatever the log's answer; under untrusted_certificate
# the download takes the new connection the fault lands on and fails, so no log is sent.
download_log        slow                   wired 35+package 24+sent
download_log        hang                   wired 35+package 24+sent
download_log        status_400             wired 35+package 24+sent
download_log        status_401             wired 35+package 24+sent
download_log        status_403             wired 35+package 24+sent
download_log        status_410             wired 35+package 24+sent
download_log        status_418             wired 35+package 24+sent
download_log        status_500             wired 35+package 24+sent
download_log        no_json                wired 35+package 24+sent
download_log        wrong_json_types       wired 35+package 24+sent
download_log        missing_key            wired 35+package 24+sent
download_log        redirect_301           wired 35+package 24+sent
download_log        redirect_302           wired 35+package 24+sent
download_log        redirect_307           wired 35+package 24+sent
download_log        redirect_308           wired 35+package 24+sent
download_log        redirect_other_host    wired 35+package 24+sent
download_log        redirect_relative      wired 35+package 24+sent
download_log        redirect_no_location   wired 35+package 24+sent
download_log        redirect_303           wired 35+package 24+sent
download_log        cut_before_status      wired 35+package 24+sent
download_log        cut_mid_body           wired 35+package 24+sent
download_log        untrusted_certificate  status mosfet init_failed
download_log        expired_token          wired 35+package 24+sent

# The acknowledgement of the firmware type the catalogue orders (the unit holds it): the
# catalogue's outcome whatever the acknowledgement's answer; under untrusted_certificate the
# catalogue takes the new connection and fails (an empty list), nothing is acknowledged.
upgrade_ack         slow                   oem 1 1 1+list mosfet 3+sent
upgrade_ack         hang                   oem 1 1 1+list mosfet 3+sent
upgrade_ack         status_400             oem 1 1 1+list mosfet 3+sent
upgrade_ack         status_401             oem 1 1 1+list mosfet 3+sent
upgrade_ack         status_403             oem 1 1 1+list mosfet 3+sent
upgrade_ack         status_410             oem 1 1 1+list mosfet 3+sent
upgrade_ack         status_418             oem 1 1 1+list mosfet 3+sent
upgrade_ack         status_500             oem 1 1 1+list mosfet 3+sent
upgrade_ack         no_json                oem 1 1 1+list mosfet 3+sent
upgrade_ack         wrong_json_types       oem 1 1 1+list mosfet 3+sent
upgrade_ack         missing_key            oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_301           oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_302           oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_307           oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_308           oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_other_host    oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_relative      oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_no_location   oem 1 1 1+list mosfet 3+sent
upgrade_ack         redirect_303           oem 1 1 1+list mosfet 3+sent
upgrade_ack         cut_before_status      oem 1 1 1+list mosfet 3+sent
upgrade_ack         cut_mid_body           oem 1 1 1+list mosfet 3+sent
upgrade_ack         untrusted_certificate  list mosfet 0
upgrade_ack         expired_token          oem 1 1 1+list mosfet 3+sent
)";
}

namespace {

// One line of the table after parsing. The line 'sign_in hang loginFailed 0+logoutSuccess true'
// becomes the request "sign_in", the mode "hang" and the single outcome "loginFailed
// 0+logoutSuccess true". The parser fills the members by position in a brace initialiser, so their
// order here matters: request and mode have the same type, and swapping the two declarations would
// still compile and silently exchange their values.
struct Row
{
    // The first word of the line as written. Parsing does not check it, so it may name no known
    // request; expectedTableProblems() reports that when requestNamed() gives null. It is not
    // empty and holds no space, because it comes from a split at spaces that drops empty parts.
    QString request;
    // The second word of the line, also unchecked while parsing. If the mode is left out of a
    // line, the first word of the outcome lands here: 'sign_in loginFailed 2' still has three
    // words and gives the mode "loginFailed" with the outcome "2". The word count cannot notice
    // this, so it is left to the mode check in expectedTableProblems().
    QString mode;
    // The accepted alternatives in the order written, each one trimmed. A '+' does not separate
    // alternatives: it stays inside the string as part of one outcome. A parsed row has at least
    // one element here, since splitting a text gives at least one part, which leaves the empty
    // list free to mean "no such row" in the lookup. An element can be an empty string, when a '|'
    // has nothing on one side.
    QStringList outcomes;
};

// The rows of the table, and what is wrong with the lines that are no rows.
QList<Row> rows(QStringList* problems)
{
    // Rows keep the order of the table, and a repeated cell stays as separate rows. Both callers
    // depend on this: the lookup returns the first match, and the check can see a repetition only
    // because the parser does not merge it away. A text of nothing but blank lines and notes gives
    // an empty list and no problem.
    QList<Row> found;
    // Empty parts are kept, so blank lines are counted too and the index of a part is the position
    // of its line in the text. Dropping them would shift the number in a message by the count of
    // blank lines before it. The line break after the last row leaves one more empty part at the
    // end, which is skipped like a blank line.
    const QStringList lines = QString::fromUtf8(expectedTableText()).split(QLatin1Char('\n'));
    // Goes by index because the number is needed for the message. Part 0 is the empty text between
    // the opening of the literal and its first line break, so part 1 is the heading '# request
    // mode outcome', and number n stands for the nth line below the opening. To find a reported
    // line in the source, count down from the line that opens the literal, taking that one as 0.
    for (int number = 0; number < lines.size(); ++number) {
        // Keeps what stands before the first '#', or the whole line if it has none, so a note may
        // follow a row: 'inbox hang - # no answer' becomes 'inbox hang -'. The sign cannot be
        // escaped, so no outcome can contain it. The trim then puts the request at index 0, which
        // the search for the mode further down builds on, and also takes off a carriage return at
        // the end, should the text have one.
        const QString line = lines.at(number).section(QLatin1Char('#'), 0, 0).trimmed();
        // Catches blank lines and lines that hold just a note, as cutting the note leaves an empty
        // string. They have to go before the word count, which would otherwise report each of them
        // as a line without an outcome.
        if (line.isEmpty())
            continue;
        // Dropping the empty parts makes the padding between the columns harmless. With them kept,
        // the 13 spaces after 'sign_in' would yield empty words and the mode would no longer be
        // word 1. The split is at the space character only, so a tab between two columns would
        // glue them into one word. The words serve for the count and for the first two columns;
        // the outcome is not rebuilt from them.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Request, mode and at least one word of outcome. There is no upper limit, because
        // outcomes contain spaces: 'email_check hang unexpectedError' has 3 words, 'sign_in hang
        // loginFailed 0+logoutSuccess true' has 5. The test also guards the accesses below, as
        // QList::at() needs an index inside the list.
        if (fields.size() < 3) {
            // The lookup passes null and is not told about malformed lines; the cell then simply
            // looks absent from the table. The check passes its list and gets one entry for each
            // such line. The entry holds the number but not the text, so the number is the way
            // back to the line.
            if (problems)
                *problems << QStringLiteral("line %1 has no outcome").arg(number);
            // A malformed line gives no row, so its names take no part in the later checks: a
            // wrong request on it is reported only once the line has an outcome. The loop goes on,
            // so a single run lists every malformed line instead of stopping at the first.
            continue;
        }
        // The outcomes start empty and are added once the rest of the line has been cut out. The
        // two names are taken as they stand. Whether they mean anything is decided in
        // expectedTableProblems(), so parsing depends only on the form of a line and not on the
        // lists of requests and modes.
        Row row{fields.at(0), fields.at(1), {}};
        // The outcome is cut from the line rather than joined from the words, and so keeps its
        // inner spaces as written. The search for the mode starts behind the request, so a mode
        // name that also occurs inside the request is not found there; only spaces lie between the
        // two, so the first hit is the mode column. With 'sign_in', 13 spaces and 'hang', the
        // search starts at 7 and finds 20, and the rest begins at 20 + 4 = 24, padding included.
        const QString rest = line.mid(line.indexOf(fields.at(1), fields.at(0).size()) +
                                      fields.at(1).size());
        // A rest without '|' gives one part, the whole outcome; 'rows 0 | rows 1' gives "rows 0"
        // and "rows 1". The trim removes the padding of the column and the blanks around a '|',
        // but not spaces inside an outcome, so a doubled space there makes a different string.
        // Empty parts are kept: 'exit |' gives "exit" and an empty string, which the table check
        // reports. Skipping them here would hide a stray '|'.
        for (const QString& outcome : rest.split(QLatin1Char('|')))
            row.outcomes << outcome.trimmed();
        // The row is added whatever its names are, and also when the same cell has been added
        // before. A row with a mistyped request therefore exists for the lookup under the mistyped
        // name, while the cell it was meant for has no row.
        found << row;
    }
    // By the time the caller sees the first row, the whole text has been read and the malformed
    // lines have been noted. The list is returned by value, so each caller has its own and can
    // walk through it while adding to the list of problems.
    return found;
}

} // namespace

// Finds the accepted outcomes of one cell by a linear search through the parsed table. Both names
// must match exactly, upper and lower case included, and are not trimmed. A list holding "-" comes
// from a row that expects nothing to happen, whereas an empty list means that no row matches,
// which is also the result for a malformed line. For example, "inbox" with "redirect_other_host"
// gives the one outcome "message 1", and "inbox" with "none" gives an empty list.
QStringList expectedOutcomes(const QString& request, const QString& mode)
{
    // The first matching row wins: if a cell is written twice, the second row has no effect here,
    // whatever it says. The complete text is parsed before the search begins, even if the first
    // row already fits, so asking for n cells costs n readings of the table. The temporary list
    // lives until the loop ends, and the outcomes are returned by value, so the result does not
    // depend on it afterwards.
    for (const Row& row : rows(nullptr))
        if (row.request == request && row.mode == mode)
            return row.outcomes;
    // No row fits. This cannot be confused with a row, since a row has at least one outcome. A
    // caller that looks for an observed outcome in the empty list will not find it, whatever it
    // is, not even "-"; a gap in the table thus cannot pass as a match.
    return QStringList();
}

// Checks the table for one group of requests and returns what it finds as one text, empty when
// there is nothing to report. Lines without an outcome and requests that requestNamed() does not
// know are reported whichever group is asked for, because no group can be told for them. Unknown
// modes, repeated cells and empty outcomes are reported only for rows of the given group. The
// check looks at the rows there are: a cell without a row is not listed, and shows as the empty
// list from expectedOutcomes().
QString expectedTableProblems(const QString& group)
{
    // Filled from two places: first by rows() with the malformed lines, then by the loop with what
    // is wrong in the parsed rows. The malformed lines therefore stand before all other entries in
    // the result, and each of the two parts follows the order of the table.
    QStringList problems;
    // The cells met so far in this call, used to notice a repetition. Rows with an unknown request
    // or of another group do not get in, as the loop leaves them before the insert. The set is
    // local, so checking one group has no influence on the check of the next.
    QSet<QString> cells;
    // rows() is evaluated once and has finished before the first pass, so its entries are already
    // in place. The loop walks through the returned rows and not through the problems, so adding
    // to the problems in the body does not disturb it. There is no early exit: one call reports
    // everything it finds, and one row can give several entries.
    for (const Row& row : rows(&problems)) {
        // The table does not say which group a request belongs to; that comes from the entry found
        // here, so the search has to precede the group filter. The pointer is only read in this
        // function and not freed.
        const RequestInfo* request = requestNamed(row.request);
        // This test must stay before the group filter, which reads request->group and would follow
        // a null pointer. The order matters for the report too: a mistyped request belongs to no
        // group, and if it were passed over as "some other group", no call would ever report it.
        if (!request) {
            // One entry is added for each row, not for each name: a request that is mistyped
            // throughout its block of 23 modes gives 23 equal entries. Since this happens before
            // the filter, the same entries appear in the check of every group.
            problems << QStringLiteral("unknown request ") + row.request;
            // Without an entry there is no group to compare, so the checks of mode, repetition and
            // empty outcome are left out for this row. If it has further faults, they appear once
            // the request's name is right, and then in the check for that request's group.
            continue;
        }
        // Rows of other groups are passed over in silence; their faults appear when their own
        // group is checked. The comparison is exact, so a group name that fits no request passes
        // over every row, and then only malformed lines and unknown requests can be reported. An
        // empty result says something about the rows of a group only if the group's name is right.
        if (group != QLatin1String(request->group))
            continue;
        // Starts as false, so a mode counts as unknown unless the lookup sets the flag. It is
        // declared inside the loop, so the result for one row cannot carry over to the next.
        bool known = false;
        // Only the flag is used and any returned value is dropped, since the table is matched by
        // the names of the modes throughout and not by their values.
        cloudFailureModeFromName(row.mode, &known);
        // "none" is refused here by its name, whatever the lookup says about it, so a row for it
        // is reported as an unknown mode even if the lookup accepts the name. No continue follows
        // the entry: the row still goes through the checks for repetition and empty outcomes, and
        // its cell is remembered.
        if (!known || row.mode == QLatin1String("none"))
            problems << QStringLiteral("unknown mode ") + row.mode;
        // Both names come from a split at spaces and so contain none themselves. One space between
        // them therefore keeps the key unambiguous: two different pairs cannot give the same text.
        // The key also names the place in the messages below, in the form 'inbox hang', which can
        // be matched against the first two columns of the table.
        const QString cell = row.request + QLatin1Char(' ') + row.mode;
        // Has to be asked before the insert, or each row would find itself. Two rows for one cell
        // are reported even when they say the same, because the lookup reads just the first and a
        // later change to the second would have no effect. A cell written three times gives two
        // entries, one for each row after the first.
        if (cells.contains(cell))
            problems << QStringLiteral("repeated cell ") + cell;
        // Done for rows with an unknown mode as well, so a second row with the same mistyped mode
        // is reported both as unknown and as repeated. For a cell that is already in the set, the
        // insert changes nothing.
        cells.insert(cell);
        // QString() is a null string, but QString treats null and empty as equal when comparing,
        // so this finds the empty strings left by the trim. They come from a '|' at the start or
        // end of the outcomes, or from two in a row. There is one entry per row however many parts
        // are empty: 'inbox hang |' has three words, so it passes the word count, and gives two
        // empty outcomes but a single entry. A "-" is not empty and is accepted.
        if (row.outcomes.contains(QString()))
            problems << QStringLiteral("an empty outcome in ") + cell;
    }
    return problems.join(QStringLiteral("; "));
}

} // namespace CloudFaultMatrix
