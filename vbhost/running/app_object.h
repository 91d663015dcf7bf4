// The App object: what a program knows of itself. Title (the project's, which MsgBox and InputBox$
// show; the program may change it), EXEName (the project's ExeName without its extension),
// Path (its folder, as a DOS path on the drives), PrevInstance (False: no other copy runs) and
// HelpFile (the project's, which the program may change).
#pragma once
#include <string>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/running/program_text.h"

namespace vbhost {

class AppObject {
public:
    explicit AppObject(const ProgramText& program);

    // Errors 422 for a property App lacks, 383 for one the program cannot set.
    basic::Scalar Get(std::string_view name) const;
    void Set(std::string_view name, const basic::Scalar& value);
    const std::string& title() const { return title_; }

private:
    const ProgramText& program_;
    std::string title_;
    std::string helpFile_;
};

}  // namespace vbhost
