// The outcome each cell of the Bluetooth fault matrix is expected to give, as its outcome code
// (see CellResult in blefaultmatrix.h). One row per cell where the mode applies: the step
// ("family/name"), the operation the fault goes to ("first" or "later", see placement()), the
// mode, and the accepted codes. A cell whose mode cannot apply has no row: it shows "n/a" with
// its reason. Where a cell's outcome truly depends on timing, its row accepts each, separated
// by '|', with a comment on why. '#' begins a comment.

#include "blefaultmatrix.h"

namespace BleFaultMatrix {

const char* expectedTableText()
{
    return R"(
# step                       cmd    mode                    outcome

tallo/discovery              first  scan_error              unseen
tallo/discovery              later  scan_error              unseen

# Every fault of the connection chain is a reported error: the keeper retries once after its
# 5000 ms and the second attempt connects.
tallo/chain                  first  connect_failure         C
tallo/chain                  first  connect_failure_in_call C
tallo/chain                  first  missing_service         C
tallo/chain                  first  null_service_object     C
tallo/chain                  first  detail_discovery_error  C
tallo/chain                  first  missing_characteristic  C
tallo/chain                  first  invalid_cccd            C
tallo/chain                  later  connect_failure         C
tallo/chain                  later  connect_failure_in_call C
tallo/chain                  later  missing_service         C
tallo/chain                  later  null_service_object     C
tallo/chain                  later  detail_discovery_error  C
tallo/chain                  later  missing_characteristic  C
tallo/chain                  later  invalid_cccd            C

# An unreadable or missing reply: the PIN is sent again after its wait and accepted. A link
# lost during the attempt: the keeper's retry starts the chain afresh and connects.
tallo/pin                    first  silence                 C
tallo/pin                    first  late_reply              C
tallo/pin                    first  bad_crc                 C
tallo/pin                    first  unswapped_header        C
tallo/pin                    first  junk_before             C
tallo/pin                    first  split                   C
tallo/pin                    first  duplicate               C
tallo/pin                    first  trailing_bytes          C
tallo/pin                    first  half_then_drop          C
tallo/pin                    first  drop_error_first        C
tallo/pin                    first  drop_error_after        C
tallo/pin                    first  refused_write           C
tallo/pin                    first  mtu_limit               C
tallo/pin                    first  write_never_confirmed   C
tallo/pin                    first  rejects_pin             pin-no>D
tallo/pin                    later  silence                 C
tallo/pin                    later  late_reply              C
tallo/pin                    later  bad_crc                 C
tallo/pin                    later  unswapped_header        C
tallo/pin                    later  junk_before             C
tallo/pin                    later  split                   C
tallo/pin                    later  duplicate               C
tallo/pin                    later  trailing_bytes          C
tallo/pin                    later  half_then_drop          C
tallo/pin                    later  drop_error_first        C
tallo/pin                    later  drop_error_after        C
tallo/pin                    later  refused_write           C
tallo/pin                    later  mtu_limit               C
tallo/pin                    later  write_never_confirmed   C
tallo/pin                    later  rejects_pin             pin-no>D

tallo/connected              first  drop_error_first        D
tallo/connected              first  drop_error_after        D
tallo/connected              later  drop_error_first        D
tallo/connected              later  drop_error_after        D

tallo/disconnect             first  drop_error_first        D
tallo/disconnect             first  drop_error_after        D
tallo/disconnect             later  drop_error_first        D
tallo/disconnect             later  drop_error_after        D

# Later: the search fails after a first connection; the remembered unit is still listed, but
# without this scan's device record the keeper's three attempts fail.
orvbt/discovery              first  scan_error              unseen
orvbt/discovery              later  scan_error              fail

# A main program without its device information service (or its system_id) is no update
# mode: a reported error, the retry connects. Without its command service ("nortak" later)
# the unit is taken for one in its update mode and connected as such, without a PIN.
orvbt/chain                  first  connect_failure         C
orvbt/chain                  first  connect_failure_in_call C
orvbt/chain                  first  missing_service         C
orvbt/chain                  first  null_service_object     C
orvbt/chain                  first  detail_discovery_error  C
orvbt/chain                  first  missing_characteristic  D
orvbt/chain                  first  invalid_cccd            C
orvbt/chain                  later  connect_failure         C
orvbt/chain                  later  connect_failure_in_call C
orvbt/chain                  later  missing_service         C
orvbt/chain                  later  null_service_object     C
orvbt/chain                  later  detail_discovery_error  C
orvbt/chain                  later  missing_characteristic  C
orvbt/chain                  later  invalid_cccd            C

# A fault of the connection is retried and connects. A characteristic missing from the update
# service is not checked when connecting: the update's writes fail later and are retried within
# their bound (see update_reconnect).
orvbt/chain_update_mode      first  connect_failure         C
orvbt/chain_update_mode      first  connect_failure_in_call C
orvbt/chain_update_mode      first  missing_service         C
orvbt/chain_update_mode      first  null_service_object     C
orvbt/chain_update_mode      first  detail_discovery_error  C
orvbt/chain_update_mode      first  missing_characteristic  C
orvbt/chain_update_mode      first  invalid_cccd            C
orvbt/chain_update_mode      later  connect_failure         C
orvbt/chain_update_mode      later  connect_failure_in_call C
orvbt/chain_update_mode      later  missing_service         C
orvbt/chain_update_mode      later  null_service_object     C
orvbt/chain_update_mode      later  detail_discovery_error  C
orvbt/chain_update_mode      later  missing_characteristic  C
orvbt/chain_update_mode      later  invalid_cccd            C

orvbt/pin                    first  silence                 C
orvbt/pin                    first  late_reply              C
orvbt/pin                    first  bad_crc                 C
orvbt/pin                    first  unswapped_header        C
orvbt/pin                    first  junk_before             C
orvbt/pin                    first  split                   C
orvbt/pin                    first  duplicate               C
orvbt/pin                    first  trailing_bytes          C
orvbt/pin                    first  half_then_drop          C
orvbt/pin                    first  drop_error_first        C
orvbt/pin                    first  drop_error_after        C
orvbt/pin                    first  refused_write           C
orvbt/pin                    first  mtu_limit               C
orvbt/pin                    first  write_never_confirmed   C
orvbt/pin                    first  rejects_pin             pin-no>D
orvbt/pin                    later  silence                 C
orvbt/pin                    later  late_reply              C
orvbt/pin                    later  bad_crc                 C
orvbt/pin                    later  unswapped_header        C
orvbt/pin                    later  junk_before             C
orvbt/pin                    later  split                   C
orvbt/pin                    later  duplicate               C
orvbt/pin                    later  trailing_bytes          C
orvbt/pin                    later  half_then_drop          C
orvbt/pin                    later  drop_error_first        C
orvbt/pin                    later  drop_error_after        C
orvbt/pin                    later  refused_write           C
orvbt/pin                    later  mtu_limit               C
orvbt/pin                    later  write_never_confirmed   C
orvbt/pin                    later  rejects_pin             pin-no>D

# An unanswered identity read is sent again and answered; a lost link is retried by the
# keeper and connects.
orvbt/identity               first  silence                 C
orvbt/identity               first  late_reply              C
orvbt/identity               first  bad_crc                 C
orvbt/identity               first  unswapped_header        C
orvbt/identity               first  junk_before             C
orvbt/identity               first  split                   C
orvbt/identity               first  duplicate               C
orvbt/identity               first  trailing_bytes          C
orvbt/identity               first  half_then_drop          C
orvbt/identity               first  drop_error_first        C
orvbt/identity               first  drop_error_after        C
orvbt/identity               first  refused_write           C
orvbt/identity               first  mtu_limit               C
orvbt/identity               first  write_never_confirmed   C
orvbt/identity               later  silence                 C
orvbt/identity               later  late_reply              C
orvbt/identity               later  bad_crc                 C
orvbt/identity               later  unswapped_header        C
orvbt/identity               later  junk_before             C
orvbt/identity               later  split                   C
orvbt/identity               later  duplicate               C
orvbt/identity               later  trailing_bytes          C
orvbt/identity               later  half_then_drop          C
orvbt/identity               later  drop_error_first        C
orvbt/identity               later  drop_error_after        C
orvbt/identity               later  refused_write           C
orvbt/identity               later  mtu_limit               C
orvbt/identity               later  write_never_confirmed   C

orvbt/connected              first  drop_error_first        D
orvbt/connected              first  drop_error_after        D
orvbt/connected              later  drop_error_first        D
orvbt/connected              later  drop_error_after        D

orvbt/update_restart         first  refused_write           C>retry>C>C>up-ok
orvbt/update_restart         first  mtu_limit               C>C>up-ok
orvbt/update_restart         first  write_never_confirmed   C>C>up-ok
orvbt/update_restart         first  never_back              retry>retry>retry>retry>retry>retry>retry>retry>retry>up-fail>D

orvbt/update_reconnect       first  connect_failure         retry>C>C>up-ok
orvbt/update_reconnect       first  connect_failure_in_call retry>C>C>up-ok
orvbt/update_reconnect       first  missing_service         retry>C>C>up-ok
orvbt/update_reconnect       first  null_service_object     retry>C>C>up-ok
orvbt/update_reconnect       first  detail_discovery_error  retry>C>C>up-ok
orvbt/update_reconnect       first  missing_characteristic  C>retry>C>C>up-ok
orvbt/update_reconnect       first  invalid_cccd            C>C>up-ok
orvbt/update_reconnect       later  missing_characteristic  C>retry>C>C>up-ok
orvbt/update_reconnect       later  invalid_cccd            C>C>up-ok

orvbt/update_start           first  drop_error_first        C>retry>C>C>up-ok
orvbt/update_start           first  drop_error_after        C>retry>C>C>up-ok
orvbt/update_start           first  refused_write           C>retry>C>C>up-ok
orvbt/update_start           first  mtu_limit               C>C>up-ok
orvbt/update_start           first  write_never_confirmed   C>retry>C>C>up-ok

orvbt/update_chunks          first  drop_error_first        C>retry>C>C>up-ok
orvbt/update_chunks          first  drop_error_after        C>retry>C>C>up-ok
orvbt/update_chunks          first  refused_write           C>retry>C>C>up-ok
orvbt/update_chunks          first  mtu_limit               C>C>up-ok
orvbt/update_chunks          first  write_never_confirmed   C>C>up-ok
orvbt/update_chunks          later  drop_error_first        C>retry>C>C>up-ok
orvbt/update_chunks          later  drop_error_after        C>retry>C>C>up-ok
orvbt/update_chunks          later  refused_write           C>retry>C>C>up-ok
orvbt/update_chunks          later  mtu_limit               C>C>up-ok
orvbt/update_chunks          later  write_never_confirmed   C>C>up-ok

# 0x03 lost, refused or unconfirmed: the unit never ends the transfer and comes back in its
# update mode after the reconnection: "failure", the unit reachable; a new update succeeds.
orvbt/update_end             first  drop_error_first        C>C>up-fail
orvbt/update_end             first  drop_error_after        C>C>up-fail
orvbt/update_end             first  refused_write           C>C>up-fail
orvbt/update_end             first  mtu_limit               C>C>up-ok
orvbt/update_end             first  write_never_confirmed   C>C>up-fail
orvbt/update_end             first  back_in_update_mode     C>C>up-fail
orvbt/update_end             first  never_back              C>up-fail>D
orvbt/update_end             later  refused_write           C>C>up-fail
orvbt/update_end             later  mtu_limit               C>C>up-ok
orvbt/update_end             later  write_never_confirmed   C>C>up-ok

# Without its command service after 0x04 the unit is taken for one still in its update
# mode: "failure" reported for an update that did install (never a success that did not).
orvbt/update_last_reconnect  first  silence                 C>C>up-ok
orvbt/update_last_reconnect  first  late_reply              C>C>up-ok
orvbt/update_last_reconnect  first  bad_crc                 C>C>up-ok
orvbt/update_last_reconnect  first  unswapped_header        C>C>up-ok
orvbt/update_last_reconnect  first  junk_before             C>C>up-ok
orvbt/update_last_reconnect  first  split                   C>C>up-ok
orvbt/update_last_reconnect  first  duplicate               C>C>up-ok
orvbt/update_last_reconnect  first  trailing_bytes          C>C>up-ok
orvbt/update_last_reconnect  first  half_then_drop          C>C>up-ok
orvbt/update_last_reconnect  first  drop_error_first        C>C>up-ok
orvbt/update_last_reconnect  first  drop_error_after        C>C>up-ok
orvbt/update_last_reconnect  first  connect_failure         C>C>up-ok
orvbt/update_last_reconnect  first  connect_failure_in_call C>C>up-ok
orvbt/update_last_reconnect  first  missing_service         C>C>up-fail
orvbt/update_last_reconnect  first  null_service_object     C>C>up-fail
orvbt/update_last_reconnect  first  detail_discovery_error  C>C>up-ok
orvbt/update_last_reconnect  first  missing_characteristic  C>C>up-ok
orvbt/update_last_reconnect  first  invalid_cccd            C>C>up-ok
orvbt/update_last_reconnect  first  refused_write           C>C>up-ok
orvbt/update_last_reconnect  first  mtu_limit               C>C>up-ok
orvbt/update_last_reconnect  first  write_never_confirmed   C>C>up-ok
orvbt/update_last_reconnect  first  rejects_pin             C>up-fail>pin-no>D
orvbt/update_last_reconnect  later  silence                 C>C>up-ok
orvbt/update_last_reconnect  later  late_reply              C>C>up-ok
orvbt/update_last_reconnect  later  bad_crc                 C>C>up-ok
orvbt/update_last_reconnect  later  unswapped_header        C>C>up-ok
orvbt/update_last_reconnect  later  junk_before             C>C>up-ok
orvbt/update_last_reconnect  later  split                   C>C>up-ok
orvbt/update_last_reconnect  later  duplicate               C>C>up-ok
orvbt/update_last_reconnect  later  trailing_bytes          C>C>up-ok
orvbt/update_last_reconnect  later  half_then_drop          C>C>up-ok

# drop_error_after at once: the drop is seen before the abort, "reconnect" first.
orvbt/update_abort           first  drop_error_first        C>up-fail>D
orvbt/update_abort           first  drop_error_after        C>retry>up-fail>D
orvbt/update_abort           later  drop_error_first        C>up-fail>D
orvbt/update_abort           later  drop_error_after        C>up-fail>D

orvbt/disconnect             first  drop_error_first        D
orvbt/disconnect             first  drop_error_after        D
orvbt/disconnect             later  drop_error_first        D
orvbt/disconnect             later  drop_error_after        D
)";
}

} // namespace BleFaultMatrix
