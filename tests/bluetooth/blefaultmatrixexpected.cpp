// The outcome each cell of the Bluetooth fault matrix is expected to give, as its outcome code
// (see CellResult in blefaultmatrix.h). One row per cell where the mode applies: the step
// ("family/name"), the operation the fault goes to ("first" or "later", see placement()), the
// mode, and the accepted codes. A cell whose mode cannot apply has no row: it shows "n/a" with
// its reason. Where a cell's outcome truly depends on timing, its row accepts each, separated
// by '|', with a comment on why. '#' begins a comment.

#include "blefaultmatrix.h"

namespace BleFaultMatrix {

// Supplies the expected side of the fault matrix as one block of text, so that a cell's outcome is
// changed by editing a row and not the code that runs the cell. The text is a string literal with
// static storage: the pointer stays valid for the whole run, the caller must not free it, and
// every call gives the same rows. Nothing is parsed or checked here, so a misspelt step, mode or
// code compiles without complaint and can only show up when the text is read. The rows are tied by
// spelling to the step keys, the mode names and the outcome codes, so a rename in one place has to
// be made here too.
const char* expectedTableText()
{
    // In this raw string line breaks, quotes and '#' lines are all part of the returned text,
    // which starts with an empty line; a C++ comment put inside would become table text, and a
    // closing parenthesis directly followed by a double quote would end the literal early. Columns
    // are padded with spaces, so a field cannot contain one. A code is an ordered sequence, not a
    // set: "C>retry>C>C>up-ok" for orvbt/update_restart with refused_write means connected, the
    // update's reconnect, connected twice more, then the update's success. One extra or missing
    // report makes a different code, even when the update ends the same way.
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

# Later: the search fails after a first connection; the remembered adapter is still listed,
# but without this scan's device record the keeper's three attempts fail.
wavlet/discovery             first  scan_error              unseen
wavlet/discovery             later  scan_error              fail

# Every fault of the connection chain is a reported error: the keeper retries after its
# 5000 ms and the second attempt connects.
wavlet/chain                 first  connect_failure         C
wavlet/chain                 first  connect_failure_in_call C
wavlet/chain                 first  missing_service         C
wavlet/chain                 first  null_service_object     C
wavlet/chain                 first  detail_discovery_error  C
wavlet/chain                 first  missing_characteristic  C
wavlet/chain                 first  invalid_cccd            C
wavlet/chain                 later  connect_failure         C
wavlet/chain                 later  connect_failure_in_call C
wavlet/chain                 later  missing_service         C
wavlet/chain                 later  null_service_object     C
wavlet/chain                 later  detail_discovery_error  C
wavlet/chain                 later  missing_characteristic  C
wavlet/chain                 later  invalid_cccd            C

# An unreadable or missing reply: the PIN is sent again after its wait and accepted. A link
# lost during the attempt: the keeper's retry starts the chain afresh and connects.
wavlet/pin                   first  silence                 C
wavlet/pin                   first  late_reply              C
wavlet/pin                   first  bad_crc                 C
wavlet/pin                   first  unswapped_header        C
wavlet/pin                   first  junk_before             C
wavlet/pin                   first  split                   C
wavlet/pin                   first  duplicate               C
wavlet/pin                   first  trailing_bytes          C
wavlet/pin                   first  half_then_drop          C
wavlet/pin                   first  drop_error_first        C
wavlet/pin                   first  drop_error_after        C
wavlet/pin                   first  refused_write           C
wavlet/pin                   first  mtu_limit               C
wavlet/pin                   first  write_never_confirmed   C
wavlet/pin                   first  rejects_pin             pin-no>D
wavlet/pin                   first  sensors_before_reply    C
wavlet/pin                   later  silence                 C
wavlet/pin                   later  late_reply              C
wavlet/pin                   later  bad_crc                 C
wavlet/pin                   later  unswapped_header        C
wavlet/pin                   later  junk_before             C
wavlet/pin                   later  split                   C
wavlet/pin                   later  duplicate               C
wavlet/pin                   later  trailing_bytes          C
wavlet/pin                   later  half_then_drop          C
wavlet/pin                   later  drop_error_first        C
wavlet/pin                   later  drop_error_after        C
wavlet/pin                   later  refused_write           C
wavlet/pin                   later  mtu_limit               C
wavlet/pin                   later  write_never_confirmed   C
wavlet/pin                   later  rejects_pin             pin-no>D
wavlet/pin                   later  sensors_before_reply    C

# Without "wavlet_state" the state read goes unanswered: "disconnected" after its second
# wait. An invalid 0x2902 leaves that characteristic's notifications off, and an application
# without "etu_sensors" is connected as not supported; neither stops the connection.
wavlet/state                 first  missing_characteristic  D
wavlet/state                 first  invalid_cccd            C
wavlet/state                 later  missing_characteristic  C
wavlet/state                 later  invalid_cccd            C

# The adapter in its bootloader: an unanswered identity frame is sent again and answered; a
# lost link or a refused write is retried by the keeper and connects.
wavlet/identity              first  silence                 C
wavlet/identity              first  late_reply              C
wavlet/identity              first  bad_crc                 C
wavlet/identity              first  unswapped_header        C
wavlet/identity              first  junk_before             C
wavlet/identity              first  split                   C
wavlet/identity              first  duplicate               C
wavlet/identity              first  trailing_bytes          C
wavlet/identity              first  half_then_drop          C
wavlet/identity              first  drop_error_first        C
wavlet/identity              first  drop_error_after        C
wavlet/identity              first  refused_write           C
wavlet/identity              first  mtu_limit               C
wavlet/identity              first  write_never_confirmed   C
wavlet/identity              first  sensors_before_reply    C
wavlet/identity              later  silence                 C
wavlet/identity              later  late_reply              C
wavlet/identity              later  bad_crc                 C
wavlet/identity              later  unswapped_header        C
wavlet/identity              later  junk_before             C
wavlet/identity              later  split                   C
wavlet/identity              later  duplicate               C
wavlet/identity              later  trailing_bytes          C
wavlet/identity              later  half_then_drop          C
wavlet/identity              later  drop_error_first        C
wavlet/identity              later  drop_error_after        C
wavlet/identity              later  refused_write           C
wavlet/identity              later  mtu_limit               C
wavlet/identity              later  write_never_confirmed   C
wavlet/identity              later  sensors_before_reply    C

# The link lost while the readings come: "disconnected", once.
wavlet/connected             first  drop_error_first        D
wavlet/connected             first  drop_error_after        D
wavlet/connected             later  drop_error_first        D
wavlet/connected             later  drop_error_after        D

# A 0xB1 refused: the error counts as a lost link and the reconnection finds the adapter still
# in its application, which takes the transfer and 'N' (a detour, the image installed). An
# adapter that never comes back, or never restarts, ends in "failure" within the bounds.
wavlet/update_restart        first  refused_write           C>C>up-ok
wavlet/update_restart        first  mtu_limit               C>C>up-ok
wavlet/update_restart        first  write_never_confirmed   C>C>up-ok
wavlet/update_restart        first  never_back              up-fail>D
wavlet/update_restart        first  stays_up                C>C>up-fail

# A fault of the reconnection's chain: another reconnection after 1000 ms, and the upload goes
# on.
wavlet/update_reconnect      first  connect_failure         C>C>up-ok
wavlet/update_reconnect      first  connect_failure_in_call C>C>up-ok
wavlet/update_reconnect      first  missing_service         C>C>up-ok
wavlet/update_reconnect      first  null_service_object     C>C>up-ok
wavlet/update_reconnect      first  detail_discovery_error  C>C>up-ok
wavlet/update_reconnect      first  missing_characteristic  C>C>up-ok
wavlet/update_reconnect      first  invalid_cccd            C>C>up-ok
wavlet/update_reconnect      later  missing_service         C>C>up-ok
wavlet/update_reconnect      later  null_service_object     C>C>up-ok
wavlet/update_reconnect      later  detail_discovery_error  C>C>up-ok

# An unreadable or missing reply in the reconnection: sent again and answered, or, lost, one
# more reconnection; the upload goes on. A rejected PIN ends the upload with "failure".
wavlet/update_reconnect_pin  first  silence                 C>C>up-ok
wavlet/update_reconnect_pin  first  late_reply              C>C>up-ok
wavlet/update_reconnect_pin  first  bad_crc                 C>C>up-ok
wavlet/update_reconnect_pin  first  unswapped_header        C>C>up-ok
wavlet/update_reconnect_pin  first  junk_before             C>C>up-ok
wavlet/update_reconnect_pin  first  split                   C>C>up-ok
wavlet/update_reconnect_pin  first  duplicate               C>C>up-ok
wavlet/update_reconnect_pin  first  trailing_bytes          C>C>up-ok
wavlet/update_reconnect_pin  first  half_then_drop          C>C>up-ok
wavlet/update_reconnect_pin  first  drop_error_first        C>C>up-ok
wavlet/update_reconnect_pin  first  drop_error_after        C>C>up-ok
wavlet/update_reconnect_pin  first  refused_write           C>C>up-ok
wavlet/update_reconnect_pin  first  mtu_limit               C>C>up-ok
wavlet/update_reconnect_pin  first  write_never_confirmed   C>C>up-ok
wavlet/update_reconnect_pin  first  rejects_pin             up-fail>pin-no>D
wavlet/update_reconnect_pin  first  sensors_before_reply    C>C>up-ok
wavlet/update_reconnect_pin  later  silence                 C>C>up-ok
wavlet/update_reconnect_pin  later  late_reply              C>C>up-ok
wavlet/update_reconnect_pin  later  bad_crc                 C>C>up-ok
wavlet/update_reconnect_pin  later  unswapped_header        C>C>up-ok
wavlet/update_reconnect_pin  later  junk_before             C>C>up-ok
wavlet/update_reconnect_pin  later  split                   C>C>up-ok
wavlet/update_reconnect_pin  later  duplicate               C>C>up-ok
wavlet/update_reconnect_pin  later  trailing_bytes          C>C>up-ok
wavlet/update_reconnect_pin  later  half_then_drop          C>C>up-ok
wavlet/update_reconnect_pin  later  drop_error_first        C>C>up-ok
wavlet/update_reconnect_pin  later  drop_error_after        C>C>up-ok
wavlet/update_reconnect_pin  later  refused_write           C>C>up-ok
wavlet/update_reconnect_pin  later  mtu_limit               C>C>up-ok
wavlet/update_reconnect_pin  later  write_never_confirmed   C>C>up-ok

# 'c' unanswered or unreadable: sent again; a lost link or refused write: a new reconnection
# (a second "connected") and the transfer goes on.
wavlet/update_begin          first  silence                 C>C>up-ok
wavlet/update_begin          first  late_reply              C>C>up-ok
wavlet/update_begin          first  bad_crc                 C>C>up-ok
wavlet/update_begin          first  unswapped_header        C>C>up-ok
wavlet/update_begin          first  junk_before             C>C>up-ok
wavlet/update_begin          first  split                   C>C>up-ok
wavlet/update_begin          first  duplicate               C>C>up-ok
wavlet/update_begin          first  trailing_bytes          C>C>up-ok
wavlet/update_begin          first  half_then_drop          C>C>C>up-ok
wavlet/update_begin          first  drop_error_first        C>C>C>up-ok
wavlet/update_begin          first  drop_error_after        C>C>C>up-ok
wavlet/update_begin          first  refused_write           C>C>C>up-ok
wavlet/update_begin          first  mtu_limit               C>C>up-ok
wavlet/update_begin          first  write_never_confirmed   C>C>up-ok
wavlet/update_begin          first  sensors_before_reply    C>C>up-ok

# A chunk's echo missing or unreadable: sent again; a lost link or refused write: a new
# reconnection, the transfer going on with the first pending chunk. A duplicate echo makes the
# next chunks go out again (more "in_progress"), the image still whole. Every echo wrong:
# "failure" once the chunk's retries are spent, the adapter still connected.
wavlet/update_chunks         first  silence                 C>C>up-ok
wavlet/update_chunks         first  late_reply              C>C>up-ok
wavlet/update_chunks         first  bad_crc                 C>C>up-ok
wavlet/update_chunks         first  unswapped_header        C>C>up-ok
wavlet/update_chunks         first  junk_before             C>C>up-ok
wavlet/update_chunks         first  split                   C>C>up-ok
wavlet/update_chunks         first  duplicate               C>C>up-ok
wavlet/update_chunks         first  trailing_bytes          C>C>up-ok
wavlet/update_chunks         first  half_then_drop          C>C>C>up-ok
wavlet/update_chunks         first  drop_error_first        C>C>C>up-ok
wavlet/update_chunks         first  drop_error_after        C>C>C>up-ok
wavlet/update_chunks         first  refused_write           C>C>C>up-ok
wavlet/update_chunks         first  mtu_limit               C>C>C>up-ok
wavlet/update_chunks         first  write_never_confirmed   C>C>up-ok
wavlet/update_chunks         first  wrong_echo_once         C>C>up-ok
wavlet/update_chunks         first  wrong_echo_always       C>up-fail
wavlet/update_chunks         first  sensors_before_reply    C>C>up-ok
wavlet/update_chunks         later  silence                 C>C>up-ok
wavlet/update_chunks         later  late_reply              C>C>up-ok
wavlet/update_chunks         later  bad_crc                 C>C>up-ok
wavlet/update_chunks         later  unswapped_header        C>C>up-ok
wavlet/update_chunks         later  junk_before             C>C>up-ok
wavlet/update_chunks         later  split                   C>C>up-ok
wavlet/update_chunks         later  duplicate               C>C>up-ok
wavlet/update_chunks         later  trailing_bytes          C>C>up-ok
wavlet/update_chunks         later  half_then_drop          C>C>C>up-ok
wavlet/update_chunks         later  drop_error_first        C>C>C>up-ok
wavlet/update_chunks         later  drop_error_after        C>C>C>up-ok
wavlet/update_chunks         later  refused_write           C>C>C>up-ok
wavlet/update_chunks         later  mtu_limit               C>C>C>up-ok
wavlet/update_chunks         later  write_never_confirmed   C>C>up-ok

# 'N' refused or the adapter back in its bootloader: "failure", the adapter reachable in its
# bootloader; a new upload succeeds. Never back: "failure" once the reconnections are spent.
wavlet/update_finish         first  refused_write           C>C>up-fail
wavlet/update_finish         first  mtu_limit               C>C>up-ok
wavlet/update_finish         first  write_never_confirmed   C>C>up-ok
wavlet/update_finish         first  back_in_bootloader      C>C>up-fail
wavlet/update_finish         first  never_back              C>up-fail>D
wavlet/update_finish         first  stays_up                C>C>up-fail

# A fault of the last reconnection: one more reconnection and "success". A rejected PIN:
# "failure" (the image did install; a new upload succeeds).
wavlet/update_last_reconnect first  silence                 C>C>up-ok
wavlet/update_last_reconnect first  late_reply              C>C>up-ok
wavlet/update_last_reconnect first  bad_crc                 C>C>up-ok
wavlet/update_last_reconnect first  unswapped_header        C>C>up-ok
wavlet/update_last_reconnect first  junk_before             C>C>up-ok
wavlet/update_last_reconnect first  split                   C>C>up-ok
wavlet/update_last_reconnect first  duplicate               C>C>up-ok
wavlet/update_last_reconnect first  trailing_bytes          C>C>up-ok
wavlet/update_last_reconnect first  half_then_drop          C>C>up-ok
wavlet/update_last_reconnect first  drop_error_first        C>C>up-ok
wavlet/update_last_reconnect first  drop_error_after        C>C>up-ok
wavlet/update_last_reconnect first  connect_failure         C>C>up-ok
wavlet/update_last_reconnect first  connect_failure_in_call C>C>up-ok
wavlet/update_last_reconnect first  missing_service         C>C>up-ok
wavlet/update_last_reconnect first  null_service_object     C>C>up-ok
wavlet/update_last_reconnect first  detail_discovery_error  C>C>up-ok
wavlet/update_last_reconnect first  missing_characteristic  C>C>up-ok
wavlet/update_last_reconnect first  invalid_cccd            C>C>up-ok
wavlet/update_last_reconnect first  refused_write           C>C>up-ok
wavlet/update_last_reconnect first  mtu_limit               C>C>up-ok
wavlet/update_last_reconnect first  write_never_confirmed   C>C>up-ok
wavlet/update_last_reconnect first  rejects_pin             C>up-fail>pin-no>D
wavlet/update_last_reconnect first  sensors_before_reply    C>C>up-ok
wavlet/update_last_reconnect later  missing_service         C>C>up-ok
wavlet/update_last_reconnect later  null_service_object     C>C>up-ok
wavlet/update_last_reconnect later  detail_discovery_error  C>C>up-ok
wavlet/update_last_reconnect later  missing_characteristic  C>C>up-ok
wavlet/update_last_reconnect later  invalid_cccd            C>C>up-ok

wavlet/disconnect            first  drop_error_first        D
wavlet/disconnect            first  drop_error_after        D
wavlet/disconnect            later  drop_error_first        D
wavlet/disconnect            later  drop_error_after        D
)";
}

} // namespace BleFaultMatrix
