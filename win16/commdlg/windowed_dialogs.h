// The common dialogs in the machine's own windows, as Windows 3.1 laid them out.
#pragma once
#include <memory>

#include "win16/commdlg/common_dialogs.h"

namespace win16 {

std::unique_ptr<CommonDialogPresenter> MakeWindowedCommonDialogs();

}  // namespace win16
