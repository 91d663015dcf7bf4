#include "tests/vudazo/forms_fixture.h"

namespace forms_test {

std::string ControlsPassedByValue(std::string declaration) {
    for (const std::string type : {" As Control", " As Form"}) {
        for (size_t at = declaration.find(type); at != std::string::npos; at = declaration.find(type, at)) {
            size_t end = at + type.size();
            bool endsParameter = end < declaration.size() && (declaration[end] == ',' || declaration[end] == ')');
            if (!endsParameter) {
                at = end;
                continue;
            }
            size_t name = declaration.find_last_of("( ", at - 1) + 1;
            std::string byValue = "ByVal " + declaration.substr(name, at - name) + " As Long";
            declaration.replace(name, end - name, byValue);
            at = name + byValue.size();
        }
    }
    return declaration;
}

}  // namespace forms_test
