#include "vbhost/declare.h"

#include <cctype>
#include <charconv>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Splits Visual Basic source into words, quoted strings and single punctuation characters.
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    std::string_view Next() {
        SkipSpace();
        if (position_ >= text_.size()) return {};
        size_t start = position_;
        if (text_[position_] == '"') {
            size_t end = text_.find('"', position_ + 1);
            if (end == std::string_view::npos) throw SyntaxError("unterminated string in: " + std::string(text_));
            position_ = end + 1;
        } else if (IsNameCharacter(text_[position_])) {
            while (position_ < text_.size() && IsNameCharacter(text_[position_])) ++position_;
        } else {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }
    std::string_view Peek() {
        size_t saved = position_;
        std::string_view token = Next();
        position_ = saved;
        return token;
    }
    bool Accept(std::string_view word) {
        if (!SameName(Peek(), word)) return false;
        Next();
        return true;
    }
    void Expect(std::string_view word) {
        std::string_view token = Next();
        if (!SameName(token, word))
            throw SyntaxError("expected " + std::string(word) + " but found '" + std::string(token) +
                              "' in: " + std::string(text_));
    }
    std::string Name() {
        std::string_view token = Next();
        if (token.empty() || !std::isalpha(static_cast<unsigned char>(token[0])))
            throw SyntaxError("expected a name but found '" + std::string(token) + "' in: " + std::string(text_));
        return std::string(token);
    }
    std::string Quoted() {
        std::string_view token = Next();
        if (token.size() < 2 || token.front() != '"')
            throw SyntaxError("expected a quoted name in: " + std::string(text_));
        return std::string(token.substr(1, token.size() - 2));
    }
    std::string_view Rest() {
        SkipSpace();
        return text_.substr(position_);
    }
    bool AtEnd() { return Peek().empty(); }

private:
    void SkipSpace() {
        while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_]))) ++position_;
    }
    std::string_view text_;
    size_t position_ = 0;
};

// The type characters that may end a name: A%, B&, C!, D#, E@, F$.
bool SuffixType(std::string_view suffix, TypeRef& type) {
    if (suffix.size() != 1) return false;
    switch (suffix[0]) {
    case '%': type = {BaseType::Integer}; return true;
    case '&': type = {BaseType::Long}; return true;
    case '!': type = {BaseType::Single}; return true;
    case '#': type = {BaseType::Double}; return true;
    case '@': type = {BaseType::Currency}; return true;
    case '$': type = {BaseType::String}; return true;
    default: return false;
    }
}

TypeRef ReadTypeName(Tokens& tokens, const RecordLookup& records) {
    std::string name = tokens.Name();
    if (SameName(name, "String") && tokens.Accept("*")) {
        std::string_view digits = tokens.Next();
        unsigned length = 0;
        auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), length);
        if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || length == 0 || length > 32767)
            throw SyntaxError("bad fixed string length '" + std::string(digits) + "'");
        return {BaseType::FixedString, static_cast<win16::WORD>(length)};
    }
    static const std::pair<const char*, BaseType> kBuiltIn[] = {
        {"Integer", BaseType::Integer}, {"Long", BaseType::Long},         {"Single", BaseType::Single},
        {"Double", BaseType::Double},   {"Currency", BaseType::Currency}, {"String", BaseType::String},
        {"Any", BaseType::Any},         {"Control", BaseType::Control},   {"Form", BaseType::Control},
        {"Variant", BaseType::Variant},
    };
    for (const auto& [word, base] : kBuiltIn)
        if (SameName(name, word)) return {base};
    if (const RecordType* record = records(name)) return {BaseType::Record, 0, record};
    throw SyntaxError("unknown type " + name);
}

// A name, its optional type character, and its optional "As Type".
TypeRef ReadTypedName(Tokens& tokens, const RecordLookup& records, const DefaultTypeLookup& defaults,
                      std::string& name) {
    name = tokens.Name();
    TypeRef type = defaults ? defaults(name) : TypeRef{BaseType::Single};  // Visual Basic's default type
    bool suffixed = SuffixType(tokens.Peek(), type);
    if (suffixed) tokens.Next();
    if (tokens.Accept("As")) {
        if (suffixed) throw SyntaxError("a name with a type character cannot also have As: " + name);
        type = ReadTypeName(tokens, records);
    }
    return type;
}

Parameter ReadParameter(Tokens& tokens, const RecordLookup& records, const DefaultTypeLookup& defaults) {
    Parameter parameter;
    if (tokens.Accept("ByVal")) parameter.passing = Passing::ByVal;
    else tokens.Accept("ByRef");
    parameter.type = ReadTypedName(tokens, records, defaults, parameter.name);
    if (parameter.type.base == BaseType::Variant)
        throw SyntaxError("a library takes no Variant here: " + parameter.name);
    // ByVal As Any passes whatever the call gives by value: a number itself, a text's address.
    if (parameter.passing == Passing::ByVal &&
        (parameter.type.base == BaseType::Record || parameter.type.base == BaseType::FixedString))
        throw SyntaxError("ByVal is not allowed for " + TypeName(parameter.type) + " parameter " + parameter.name);
    return parameter;
}

}  // namespace

win16::WORD Declaration::PushedBytes() const {
    win16::WORD bytes = 0;
    for (const Parameter& parameter : parameters) {
        bool byValueNumber = parameter.passing == Passing::ByVal && parameter.type.base != BaseType::String &&
                             parameter.type.base != BaseType::Control && parameter.type.base != BaseType::Any;
        bytes = static_cast<win16::WORD>(bytes + (byValueNumber ? SizeOf(parameter.type) : 4));
    }
    return bytes;
}

Declaration ParseDeclare(std::string_view text, const RecordLookup& records, const DefaultTypeLookup& defaults) {
    Tokens tokens(text);
    tokens.Expect("Declare");
    Declaration declaration;
    if (tokens.Accept("Function")) declaration.isFunction = true;
    else tokens.Expect("Sub");
    declaration.name = tokens.Name();
    TypeRef suffixType;
    bool suffixed = SuffixType(tokens.Peek(), suffixType);
    if (suffixed) tokens.Next();
    tokens.Expect("Lib");
    declaration.library = tokens.Quoted();
    if (tokens.Accept("Alias")) declaration.alias = tokens.Quoted();
    if (tokens.Accept("(")) {
        if (!tokens.Accept(")")) {
            do declaration.parameters.push_back(ReadParameter(tokens, records, defaults));
            while (tokens.Accept(","));
            tokens.Expect(")");
        }
    }
    if (declaration.isFunction) {
        TypeRef untyped = defaults ? defaults(declaration.name) : TypeRef{BaseType::Single};
        declaration.result = suffixed ? suffixType : untyped;
        if (tokens.Accept("As")) declaration.result = ReadTypeName(tokens, records);
        if (declaration.result.base == BaseType::Variant)
            throw SyntaxError("a library gives no Variant here: " + declaration.name);
    }
    if (!tokens.AtEnd()) throw SyntaxError("unexpected '" + std::string(tokens.Rest()) + "' in: " + std::string(text));
    return declaration;
}

RecordType ParseType(std::string_view text, const RecordLookup& records) {
    Tokens tokens(text);
    tokens.Expect("Type");
    RecordType record;
    record.name = tokens.Name();
    while (!tokens.Accept("End")) {
        if (tokens.AtEnd()) throw SyntaxError("Type " + record.name + " has no End Type");
        RecordField field;
        field.type = ReadTypedName(tokens, records, {}, field.name);
        if (field.type.base == BaseType::Any || field.type.base == BaseType::Control)
            throw SyntaxError("a field of a Type cannot be As " + TypeName(field.type) + ": " + field.name);
        field.offset = record.size;
        record.size = static_cast<win16::WORD>(record.size + FieldSize(field.type));
        record.fields.push_back(std::move(field));
    }
    tokens.Expect("Type");
    return record;
}

TypeRef ParseTypeName(std::string_view text, const RecordLookup& records) {
    Tokens tokens(text);
    TypeRef type = ReadTypeName(tokens, records);
    if (!tokens.AtEnd()) throw SyntaxError("unexpected '" + std::string(tokens.Rest()) + "' after type");
    return type;
}

}  // namespace vbhost
