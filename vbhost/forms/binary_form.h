// Forms saved in Visual Basic 3.0's binary format:
//
//   FF CC 2C 00, the number of controls, a long: the bytes from offset 9 to the code
//   the form's record, then the controls' records, each after a byte saying where it goes
//   (01 the first inside the one before, 03 the next beside it, 02 no more inside)
//   05 and the menus' records, when there are menus (02 the next, 03 one level out)
//   04 and a long: the bytes from there to the end; the code, as a binary module keeps it
//
// A record is its length (a long, counting itself; the top bit set for an element of a control
// array), a byte numbering the control's name, the array index word for an element, the name as
// a length byte and characters, the class (FF and its name for a custom control), then its
// properties (see binary_classes.h).
//
// Reading gives the same form description as the text format's, with pictures kept in the form's
// stash as Save As Text writes them beside the form, and the code as text.
#pragma once
#include <string>
#include <string_view>

#include "vbhost/forms/form_file.h"

namespace vbhost {

bool IsBinaryForm(std::string_view bytes);

// Throws BinaryFileError naming `file` and the offset of anything this reader does not know.
// Pictures are named FILE.FRX:offset after the form file's name.
FormFile ReadBinaryForm(std::string_view bytes, const std::string& file);

// The binary form of a parsed text form, its pictures taken from form.stash. Throws
// BinaryFileError (offset 0) for a class or property this writer cannot keep.
std::string WriteBinaryForm(const FormFile& form, const std::string& file);

}  // namespace vbhost
