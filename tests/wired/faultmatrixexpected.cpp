// The outcome each cell of the fault matrix is expected to give, as its outcome code (see
// CellResult in faultmatrix.h). One row per cell: the step, the command the fault goes to
// ("first" or "later", as in allSteps()), the failure mode, and the accepted codes. Where a
// cell's outcome truly depends on timing, its row accepts each of them, separated by '|', with
// a comment on why. '#' begins a comment.

#include "faultmatrix.h"

namespace FaultMatrix {

// Supplies the expectations the fault matrix is judged by, as plain text, so an outcome is changed
// by editing a row and no logic. Each step has 22 rows: the same eleven modes under "first" and
// again under "later". The suite has the rows of its step checked in initTestCase, before a cell
// runs, so a new step or mode needs its rows here as well. Codes keep the order of events:
// cordex_update expects "upd-fail+A-lost" for silence at the later command but "A-lost+upd-fail"
// when the adapter is pulled out. The returned pointer refers to a string literal, which lives as
// long as the program and must not be freed.
const char* expectedTableText()
{
    // A raw literal keeps each line break, so the text starts with an empty line and has blank
    // lines between groups. The '#' lines are part of the string, and a C++ comment put among the
    // rows would become table text too. A parenthesis directly followed by a double quote would
    // end the literal early. The outcome is the whole rest of a row after the mode, since "n/a ok"
    // holds a space and '|' stands with or without spaces around it. For example, "settings_save
    // later silence err+U-drop>ok" expects a settings error, then the unit dropped, then the unit
    // served again.
    return R"(
# step           command mode                outcome
adapter_start    first  silence             A-lost
adapter_start    first  late_reply          A-lost
adapter_start    first  bad_checksum        A-lost
adapter_start    first  wrong_letter        A-lost
adapter_start    first  noise_before_frame  ok
adapter_start    first  split_reply         ok
adapter_start    first  trailing_bytes      ok
adapter_start    first  refusal             A-lost
adapter_start    first  other_serial        n/a ok
adapter_start    first  unit_unplug         U-drop
adapter_start    first  adapter_unplug      A-lost

adapter_start    later  silence             A-lost
adapter_start    later  late_reply          A-lost
adapter_start    later  bad_checksum        A-lost
adapter_start    later  wrong_letter        A-lost
adapter_start    later  noise_before_frame  ok
adapter_start    later  split_reply         ok
adapter_start    later  trailing_bytes      ok
adapter_start    later  refusal             ok
adapter_start    later  other_serial        n/a ok
adapter_start    later  unit_unplug         U-drop
adapter_start    later  adapter_unplug      A-lost

identification   first  silence             U-drop>ok
# The first write's late reply is taken as the answer to the resend; the resend's own late
# reply reaches the station close to the adapter's mode command that follows. Landing while
# that command waits, it spoils the adapter's answer and the adapter counts as lost; landing
# before or after it, it is discarded. A few milliseconds of scheduling decide.
identification   first  late_reply          ok | A-lost+U-int
identification   first  bad_checksum        U-drop>ok
identification   first  wrong_letter        U-drop>ok
identification   first  noise_before_frame  ok
identification   first  split_reply         ok
identification   first  trailing_bytes      ok
identification   first  refusal             U-drop>ok
identification   first  other_serial        n/a ok
identification   first  unit_unplug         U-drop
identification   first  adapter_unplug      A-lost

identification   later  silence             U-drop>ok
identification   later  late_reply          ok
identification   later  bad_checksum        U-drop>ok
identification   later  wrong_letter        U-drop>ok
identification   later  noise_before_frame  ok
identification   later  split_reply         ok
identification   later  trailing_bytes      ok
identification   later  refusal             ok
identification   later  other_serial        ok
identification   later  unit_unplug         U-drop
identification   later  adapter_unplug      A-lost+U-int

pin              first  silence             U-drop+pin-ask
pin              first  late_reply          U-drop+pin-ask
pin              first  bad_checksum        U-drop+pin-ask
pin              first  wrong_letter        U-drop+pin-ask
pin              first  noise_before_frame  ok
pin              first  split_reply         ok
pin              first  trailing_bytes      ok
pin              first  refusal             pin-no
pin              first  other_serial        n/a ok
pin              first  unit_unplug         U-drop
pin              first  adapter_unplug      A-lost+U-int

pin              later  silence             U-drop+pin-ask
pin              later  late_reply          ok
pin              later  bad_checksum        U-drop+pin-ask
pin              later  wrong_letter        U-drop+pin-ask
pin              later  noise_before_frame  ok
pin              later  split_reply         ok
pin              later  trailing_bytes      ok
pin              later  refusal             ok
pin              later  other_serial        ok
pin              later  unit_unplug         U-drop
pin              later  adapter_unplug      A-lost+U-int

settings_read    first  silence             U-drop>ok
settings_read    first  late_reply          U-drop+A-lost
settings_read    first  bad_checksum        U-drop>ok
settings_read    first  wrong_letter        U-drop>ok
settings_read    first  noise_before_frame  ok
settings_read    first  split_reply         ok
settings_read    first  trailing_bytes      ok
settings_read    first  refusal             U-drop>ok
settings_read    first  other_serial        n/a ok
settings_read    first  unit_unplug         U-drop
settings_read    first  adapter_unplug      A-lost+U-int

settings_read    later  silence             U-drop>ok
settings_read    later  late_reply          U-drop+A-lost
settings_read    later  bad_checksum        U-drop>ok
settings_read    later  wrong_letter        U-drop>ok
settings_read    later  noise_before_frame  ok
settings_read    later  split_reply         ok
settings_read    later  trailing_bytes      ok
settings_read    later  refusal             U-drop>ok
settings_read    later  other_serial        n/a ok
settings_read    later  unit_unplug         U-drop
settings_read    later  adapter_unplug      A-lost+U-int

polling          first  silence             ok
polling          first  late_reply          A-lost+U-int
polling          first  bad_checksum        ok
polling          first  wrong_letter        ok
polling          first  noise_before_frame  ok
polling          first  split_reply         ok
polling          first  trailing_bytes      ok
polling          first  refusal             ok
polling          first  other_serial        n/a ok
polling          first  unit_unplug         U-int+U-drop
polling          first  adapter_unplug      A-lost+U-int

polling          later  silence             ok
polling          later  late_reply          A-lost+U-int
polling          later  bad_checksum        ok
polling          later  wrong_letter        ok
polling          later  noise_before_frame  ok
polling          later  split_reply         ok
polling          later  trailing_bytes      ok
polling          later  refusal             ok
polling          later  other_serial        n/a ok
polling          later  unit_unplug         U-int+U-drop
polling          later  adapter_unplug      A-lost+U-int

settings_save    first  silence             A-lost+err+U-int
settings_save    first  late_reply          A-lost+err+U-int
settings_save    first  bad_checksum        A-lost+err+U-int
settings_save    first  wrong_letter        A-lost+err+U-int
settings_save    first  noise_before_frame  ok
settings_save    first  split_reply         ok
settings_save    first  trailing_bytes      ok
settings_save    first  refusal             A-lost+err+U-int
settings_save    first  other_serial        n/a ok
settings_save    first  unit_unplug         err+U-drop
settings_save    first  adapter_unplug      A-lost+err+U-int

settings_save    later  silence             err+U-drop>ok
settings_save    later  late_reply          err+U-drop+A-lost
settings_save    later  bad_checksum        err+U-drop>ok
settings_save    later  wrong_letter        err+U-drop>ok
settings_save    later  noise_before_frame  ok
settings_save    later  split_reply         ok
settings_save    later  trailing_bytes      ok
settings_save    later  refusal             err
settings_save    later  other_serial        n/a ok
settings_save    later  unit_unplug         err+U-drop
settings_save    later  adapter_unplug      A-lost+err+U-int

factory_restore  first  silence             A-lost+err+U-int
factory_restore  first  late_reply          A-lost+err+U-int
factory_restore  first  bad_checksum        A-lost+err+U-int
factory_restore  first  wrong_letter        A-lost+err+U-int
factory_restore  first  noise_before_frame  ok
factory_restore  first  split_reply         ok
factory_restore  first  trailing_bytes      ok
factory_restore  first  refusal             A-lost+err+U-int
factory_restore  first  other_serial        n/a ok
factory_restore  first  unit_unplug         err+U-drop
factory_restore  first  adapter_unplug      A-lost+err+U-int

factory_restore  later  silence             err+U-drop>ok
factory_restore  later  late_reply          err+U-drop+A-lost
factory_restore  later  bad_checksum        err+U-drop>ok
factory_restore  later  wrong_letter        err+U-drop>ok
factory_restore  later  noise_before_frame  ok
factory_restore  later  split_reply         ok
factory_restore  later  trailing_bytes      ok
factory_restore  later  refusal             ok
factory_restore  later  other_serial        n/a ok
factory_restore  later  unit_unplug         err+U-drop
factory_restore  later  adapter_unplug      A-lost+err+U-int

default_restore  first  silence             A-lost+err+U-int
default_restore  first  late_reply          A-lost+err+U-int
default_restore  first  bad_checksum        A-lost+err+U-int
default_restore  first  wrong_letter        A-lost+err+U-int
default_restore  first  noise_before_frame  ok
default_restore  first  split_reply         ok
default_restore  first  trailing_bytes      ok
default_restore  first  refusal             A-lost+err+U-int
default_restore  first  other_serial        n/a ok
default_restore  first  unit_unplug         err+U-drop
default_restore  first  adapter_unplug      A-lost+err+U-int

default_restore  later  silence             err+U-drop>ok
default_restore  later  late_reply          err+U-drop+A-lost
default_restore  later  bad_checksum        err+U-drop>ok
default_restore  later  wrong_letter        err+U-drop>ok
default_restore  later  noise_before_frame  ok
default_restore  later  split_reply         ok
default_restore  later  trailing_bytes      ok
default_restore  later  refusal             err+U-drop>ok
default_restore  later  other_serial        n/a ok
default_restore  later  unit_unplug         err+U-drop
default_restore  later  adapter_unplug      A-lost+err+U-int

clear_dtc        first  silence             A-lost+err+U-int
clear_dtc        first  late_reply          A-lost+err+U-int
clear_dtc        first  bad_checksum        A-lost+err+U-int
clear_dtc        first  wrong_letter        A-lost+err+U-int
clear_dtc        first  noise_before_frame  ok
clear_dtc        first  split_reply         ok
clear_dtc        first  trailing_bytes      ok
clear_dtc        first  refusal             A-lost+err+U-int
clear_dtc        first  other_serial        n/a ok
clear_dtc        first  unit_unplug         err+U-drop
clear_dtc        first  adapter_unplug      A-lost+err+U-int

clear_dtc        later  silence             err+U-drop>ok
clear_dtc        later  late_reply          err+U-drop+A-lost
clear_dtc        later  bad_checksum        err+U-drop>ok
clear_dtc        later  wrong_letter        err+U-drop>ok
clear_dtc        later  noise_before_frame  ok
clear_dtc        later  split_reply         ok
clear_dtc        later  trailing_bytes      ok
clear_dtc        later  refusal             err+U-drop>ok
clear_dtc        later  other_serial        n/a ok
clear_dtc        later  unit_unplug         err+U-drop
clear_dtc        later  adapter_unplug      A-lost+err+U-int

cordex_update    first  silence             U-drop>ok
cordex_update    first  late_reply          U-drop>ok
cordex_update    first  bad_checksum        U-drop>ok
cordex_update    first  wrong_letter        U-drop>ok
cordex_update    first  noise_before_frame  U-drop>ok
cordex_update    first  split_reply         U-drop>ok
cordex_update    first  trailing_bytes      U-drop>ok
cordex_update    first  refusal             U-drop>ok
cordex_update    first  other_serial        n/a U-drop>ok
cordex_update    first  unit_unplug         U-drop
cordex_update    first  adapter_unplug      A-lost+upd-fail

cordex_update    later  silence             upd-fail+A-lost
cordex_update    later  late_reply          upd-fail+A-lost
cordex_update    later  bad_checksum        upd-fail+A-lost
cordex_update    later  wrong_letter        upd-fail+A-lost
cordex_update    later  noise_before_frame  U-drop>ok
cordex_update    later  split_reply         U-drop>ok
cordex_update    later  trailing_bytes      U-drop>ok
cordex_update    later  refusal             upd-fail+A-lost
cordex_update    later  other_serial        n/a U-drop>ok
cordex_update    later  unit_unplug         U-drop
cordex_update    later  adapter_unplug      A-lost+upd-fail

unit_update      first  silence             ok
unit_update      first  late_reply          ok
unit_update      first  bad_checksum        ok
unit_update      first  wrong_letter        ok
unit_update      first  noise_before_frame  ok
unit_update      first  split_reply         ok
unit_update      first  trailing_bytes      ok
unit_update      first  refusal             ok
unit_update      first  other_serial        n/a ok
unit_update      first  unit_unplug         upd-fail+U-drop
# The adapter is pulled as the update starts and plugged in again at once: whether the port
# scan sees the port missing once more in between (a second "disconnected") depends on where
# its interval falls.
unit_update      first  adapter_unplug      A-lost+upd-fail+U-drop+A-lost|A-lost+upd-fail+U-drop

unit_update      later  silence             upd-retry>ok
unit_update      later  late_reply          upd-retry+A-lost+upd-fail+U-drop
unit_update      later  bad_checksum        upd-retry>ok
unit_update      later  wrong_letter        upd-retry>ok
unit_update      later  noise_before_frame  ok
unit_update      later  split_reply         ok
unit_update      later  trailing_bytes      ok
unit_update      later  refusal             upd-retry>ok
unit_update      later  other_serial        n/a ok
unit_update      later  unit_unplug         upd-retry
# As at the first command: a second "disconnected" of the port scan may or may not fall in.
unit_update      later  adapter_unplug      A-lost+upd-fail+U-drop|A-lost+upd-fail+U-drop+A-lost

closing          first  silence             closed
closing          first  late_reply          closed
closing          first  bad_checksum        closed
closing          first  wrong_letter        closed
closing          first  noise_before_frame  closed
closing          first  split_reply         closed
closing          first  trailing_bytes      closed
closing          first  refusal             closed
closing          first  other_serial        n/a closed
closing          first  unit_unplug         closed
closing          first  adapter_unplug      closed

closing          later  silence             closed
closing          later  late_reply          closed
closing          later  bad_checksum        closed
closing          later  wrong_letter        closed
closing          later  noise_before_frame  closed
closing          later  split_reply         closed
closing          later  trailing_bytes      closed
closing          later  refusal             closed
closing          later  other_serial        n/a closed
closing          later  unit_unplug         closed
closing          later  adapter_unplug      closed
)";
}

} // namespace FaultMatrix
