#pragma once

namespace pantrova {

// `pantrova-sim check [CONTENT_DIR]`: validates the content below CONTENT_DIR (the default
// content folder when omitted). argv[0] is the command name. Exit status 0 when clean, 1 with
// one line per error on stdout otherwise, 2 for a usage error.
int RunCheckCommand(int argc, char** argv);

}  // namespace pantrova
