#include "vbhost/basic/surroundings.h"

#include "vbhost/basic/run_time_error.h"

namespace vbhost::basic {

// Surroundings without forms to draw on, as the tests' fakes are.
void Surroundings::Draw(const ObjectName&, const GraphicsCall&) { Raise(ErrorNumber::kMethodNotApplicable); }

int16_t Surroundings::LoadPicture(std::string_view) { Raise(ErrorNumber::kMethodNotApplicable); }

std::string Surroundings::PictureFile(int16_t) { Raise(ErrorNumber::kMethodNotApplicable); }

}  // namespace vbhost::basic
