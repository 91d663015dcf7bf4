#include "tools/vudazo/declaration_text.h"

namespace cli {

namespace {

std::string ParameterText(const vbhost::Parameter& parameter) {
    // Visual Basic 1.0 knows no ByRef keyword: passing by reference is what a bare name means.
    std::string text = parameter.passing == vbhost::Passing::ByVal ? "ByVal " : "";
    return text + parameter.name + " As " + vbhost::TypeName(parameter.type);
}

std::string ParameterList(const vbhost::Declaration& declaration) {
    std::string text = "(";
    for (size_t i = 0; i < declaration.parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += ParameterText(declaration.parameters[i]);
    }
    return text + ")";
}

std::string Kind(const vbhost::Declaration& declaration) { return declaration.isFunction ? "Function " : "Sub "; }

std::string ResultClause(const vbhost::Declaration& declaration) {
    return declaration.isFunction ? " As " + vbhost::TypeName(declaration.result) : "";
}

}  // namespace

std::string Signature(const vbhost::Declaration& declaration) {
    return Kind(declaration) + declaration.name + ParameterList(declaration) + ResultClause(declaration);
}

std::string DeclareStatement(const vbhost::Declaration& declaration) {
    std::string text = "Declare " + Kind(declaration) + declaration.name + " Lib \"" + declaration.library + "\" ";
    if (!declaration.alias.empty()) text += "Alias \"" + declaration.alias + "\" ";
    return text + ParameterList(declaration) + ResultClause(declaration);
}

std::string PassingName(vbhost::Passing passing) { return passing == vbhost::Passing::ByVal ? "ByVal" : "ByRef"; }

}  // namespace cli
