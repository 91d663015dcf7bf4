// The words, numbers, texts and signs of one line of Visual Basic.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vbhost/basic/scalar.h"

namespace vbhost::basic {

enum class TokenKind : uint8_t { End, Name, Keyword, Number, Text, Symbol };

// The reserved words the parser steers by. Words that matter only in one place (Base, Len,
// Output, Integer, ...) stay names and are compared there.
enum class Keyword : uint8_t {
    None,
    And,
    As,
    ByVal,
    Call,
    Case,
    Close,
    Const,
    Declare,
    DefCur,
    DefDbl,
    DefInt,
    DefLng,
    DefSng,
    DefStr,
    DefVar,
    Dim,
    Do,
    Else,
    ElseIf,
    End,
    Eqv,
    Erase,
    Error,
    Exit,
    For,
    Function,
    Get,
    Global,
    GoSub,
    GoTo,
    If,
    Imp,
    Input,
    Is,
    Let,
    Line,
    Loop,
    LSet,
    Me,
    Mod,
    Name,
    Next,
    Not,
    On,
    Open,
    Option,
    Or,
    Print,
    Put,
    ReDim,
    Rem,
    Resume,
    Return,
    RSet,
    Select,
    Static,
    Step,
    Stop,
    Sub,
    Then,
    To,
    Type,
    Until,
    Wend,
    While,
    Write,
    Xor,
};

enum class Symbol : uint8_t {
    None,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    LeftParenthesis,
    RightParenthesis,
    Comma,
    Semicolon,
    Colon,
    Dot,
    Bang,  // Form1!Text1
    Hash,
};

struct Token {
    TokenKind kind = TokenKind::End;
    Keyword keyword = Keyword::None;
    Symbol symbol = Symbol::None;
    char suffix = 0;      // the type character after a name or number: % & ! # @ $
    std::string text;     // a name as written, a text's characters, a keyword as written
    Scalar number;        // a number's value, of its kind
    uint16_t column = 0;  // where it starts in its line
};

struct SourceLine {
    int line = 0;
    std::string text;
    std::vector<Token> tokens;  // ends with an End token
};

const char* KeywordText(Keyword keyword);

}  // namespace vbhost::basic
