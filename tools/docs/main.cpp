// Writes what the package carries beside the program, from the program's own help and tables:
//   vudazo-docs man FILE          the vudazo(1) manual page
//   vudazo-docs completion FILE   the bash completion
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/docs/bash_completion.h"
#include "tools/docs/man_page.h"
#include "vudazo/frame/export_table.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vudazo-docs man|completion FILE\n";
        return 2;
    }
    std::string what = argv[1];
    std::ofstream out(argv[2]);
    if (what == "man") {
        docs::WriteManPage(out);
    } else if (what == "completion") {
        std::vector<std::string> exports;
        for (const vudazo::ExportEntry& entry : vudazo::ExportTable()) exports.emplace_back(entry.name);
        docs::WriteBashCompletion(out, exports);
    } else {
        std::cerr << "vudazo-docs: no such page: " << what << '\n';
        return 2;
    }
    out.close();
    if (!out) {
        std::cerr << "vudazo-docs: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
