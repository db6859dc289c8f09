#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli.h"
#include "cli/process_memory.h"

int main(int argc, char** argv) {
    torqlet::KeepFreedMemoryForReuse();
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef _WIN32
    // A table read from standard input is bytes, as a file is; an exported table goes out byte for
    // byte as on Linux (its CR LF and LF as written, never widened). Other output stays text.
    _setmode(_fileno(stdin), _O_BINARY);
    if (!args.empty() && args[0] == "export")
        _setmode(_fileno(stdout), _O_BINARY);
#endif
    return torqlet::RunCli(args, std::cout, std::cerr);
}
