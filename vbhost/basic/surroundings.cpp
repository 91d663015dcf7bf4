#include "vbhost/basic/surroundings.h"

#include "vbhost/basic/run_time_error.h"

namespace vbhost::basic {

// Surroundings without forms to draw on, as the tests' fakes are.
void Surroundings::Draw(const ObjectName&, const GraphicsCall&) { Raise(ErrorNumber::kMethodNotApplicable); }

int16_t Surroundings::LoadPicture(std::string_view) { Raise(ErrorNumber::kMethodNotApplicable); }

std::string Surroundings::PictureFile(int16_t) { Raise(ErrorNumber::kMethodNotApplicable); }

int16_t Surroundings::FormCount() { return 0; }
ObjectName Surroundings::FormAt(int16_t) { Raise(ErrorNumber::kSubscriptOutOfRange); }
int16_t Surroundings::ControlCount(const ObjectName&) { return 0; }
ObjectName Surroundings::ControlAt(const ObjectName&, int16_t) { Raise(ErrorNumber::kSubscriptOutOfRange); }
ObjectName Surroundings::ActiveForm(const ObjectName&) { return {}; }
ObjectName Surroundings::ActiveControl(const ObjectName&) { return {}; }
ObjectName Surroundings::ObjectOf(vbapi::ControlHandle) { Raise(ErrorNumber::kTypeMismatch); }
std::string Surroundings::ClassOf(const ObjectName& object) { return object.control.empty() ? "Form" : ""; }

void Surroundings::SendKeys(std::string_view, bool) { Raise(ErrorNumber::kIllegalFunctionCall); }

}  // namespace vbhost::basic
