// Where the files a project names are, as the development environment found them: an entry
// without a drive (MAIN.FRM, ..\COMMON\UTIL.BAS, vb3src\GLOBAL.GLB) from the project's folder,
// every name in any case and .. going up; one with a drive or from the root (C:\VB\CONSTANT.TXT)
// on the machine's drive of that letter, never leading out of the drive's folder, and else
// beside the project. Reading a program's own files is no DOS access: nothing here opens a file
// for the program.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/dos/dos_configuration.h"

namespace vbhost {

struct FoundEntry {
    std::optional<std::filesystem::path> path;
    std::string problem;  // why there is none: "..\P1\FORM1.FRM is not there, from the project's folder"
};

// `drives` as the machine maps them: none means C: is the current folder.
FoundEntry FindProjectEntry(const std::filesystem::path& projectFolder, std::string_view entry,
                            const std::vector<win16::DriveMapping>& drives);

// The entry's file name, after any DOS or Linux folders and drive: "THREED.VBX".
std::string FileNameOf(std::string_view entry);

}  // namespace vbhost
