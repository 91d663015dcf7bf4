#include "vbhost/forms/era_classes.h"

#include <algorithm>
#include <iterator>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

constexpr EraClass kEraClasses[] = {
    {"Menu", ""},
    {"MDIForm", ""},
    {"Image", ""},
    {"Line", ""},
    {"Shape", ""},
    {"DriveListBox", ""},
    {"DirListBox", ""},
    {"FileListBox", ""},
    {"Data", ""},
    {"SSPanel", "THREED.VBX"},
    {"SSFrame", "THREED.VBX"},
    {"SSCommand", "THREED.VBX"},
    {"SSCheck", "THREED.VBX"},
    {"SSOption", "THREED.VBX"},
    {"SSRibbon", "THREED.VBX"},
    {"CommonDialog", "CMDIALOG.VBX"},
    {"SpinButton", "SPIN.VBX"},
    {"Grid", "GRID.VBX"},
    {"PictureClip", "PICCLIP.VBX"},
    {"MaskEdBox", "MSMASKED.VBX"},
    {"Gauge", "GAUGE.VBX"},
    {"MhState", "KEYSTAT.VBX"},
    {"AniPushButton", "ANIBUTON.VBX"},
    {"MMControl", "MCI.VBX"},
    {"Graph", "GRAPH.VBX"},
    {"Outline", "MSOUTLIN.VBX"},
    {"MSComm", "MSCOMM.VBX"},
    {"MAPISession", "MSMAPI.VBX"},
    {"MAPIMessages", "MSMAPI.VBX"},
    {"CrystalReport", "CRYSTAL.VBX"},
    {"OLE", "MSOLE2.VBX"},
    {"TrueGrid", "TRUEGRID.VBX"},
};

}  // namespace

const EraClass* FindEraClass(std::string_view name) {
    auto found = std::ranges::find_if(kEraClasses, [&](const EraClass& known) { return SameName(known.name, name); });
    return found == std::end(kEraClasses) ? nullptr : &*found;
}

}  // namespace vbhost
