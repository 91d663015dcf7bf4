#include "vbx/picclip/picclip.h"
#include "vbx/picclip/picture_clip_class.h"

namespace vbx::picclip {

namespace {

constexpr const ClassDescription* kClasses[] = {&kPictureClipClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&PICCLIPCTLPROC>("PICCLIPCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"PICCLIP.VBX", kClasses, kProcedures};

}  // namespace vbx::picclip
