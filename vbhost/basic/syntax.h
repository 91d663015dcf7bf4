// The parsed program, before names are resolved: expressions as trees, and each module's
// statements as one flat list in their order, block statements (If, For, Do, Sub, ...) as the
// lines that open and close them. The checker pairs them.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vbhost/basic/operators.h"
#include "vbhost/basic/scalar.h"
#include "vbhost/basic/token.h"

namespace vbhost::basic {

struct ExpressionSyntax;
using ExpressionPointer = std::unique_ptr<ExpressionSyntax>;

struct ArgumentSyntax {
    ExpressionPointer value;
    bool fileNumber = false;  // written #n
};

// Bang is Form1!Text1, a control named on its form; ByValue is an argument written ByVal x;
// TypeOf is TypeOf x Is TextBox (the class in `name`); New is New Form1.
enum class ExpressionForm : uint8_t {
    Literal,
    Name,
    Me,
    Call,
    Member,
    Bang,
    Unary,
    Binary,
    Parenthesized,
    ByValue,
    TypeOf,
    New,
    Omitted,  // an argument left out between commas: MsgBox "Text", , "Title"
};

struct ExpressionSyntax {
    ExpressionForm form = ExpressionForm::Literal;
    int line = 0;
    int depth = 1;  // of the tree below and including this node
    Scalar literal;
    std::string name;  // a Name's, a Member's or a Bang's name
    char suffix = 0;
    Operator op = Operator::Add;
    // Call: what is called; Member, Bang: the object; Unary, Parenthesized, ByValue: the operand.
    ExpressionPointer target;
    ExpressionPointer right;                // Binary: the right operand (the left one is `target`)
    std::vector<ArgumentSyntax> arguments;  // Call
};

struct TypeSyntax {
    std::string name;               // empty when no As clause was written
    ExpressionPointer fixedLength;  // String * N
    bool isNew = false;             // As New Form1
};

struct BoundSyntax {
    ExpressionPointer lower;  // none: Option Base
    ExpressionPointer upper;
};

struct VariableSyntax {
    std::string name;
    char suffix = 0;
    bool parentheses = false;  // an array, dynamic when `bounds` is empty
    std::vector<BoundSyntax> bounds;
    TypeSyntax type;
    int line = 0;
};

struct ParameterSyntax {
    std::string name;
    char suffix = 0;
    bool byValue = false;
    bool array = false;  // A() As Integer
    TypeSyntax type;
};

struct ConstantSyntax {
    std::string name;
    char suffix = 0;
    ExpressionPointer value;
};

enum class PrintSpacing : uint8_t { None, Semicolon, Comma };
enum class PrintFunction : uint8_t { Value, Tab, Spc };

struct PrintItemSyntax {
    PrintFunction function = PrintFunction::Value;
    ExpressionPointer value;  // none for a bare separator
    PrintSpacing after = PrintSpacing::None;
};

// Line, Circle, PSet and Scale take points written (x, y), Step before one making it relative to
// CurrentX and CurrentY.
enum class GraphicsMethod : uint8_t { Line, Circle, PSet, Scale };

struct PointSyntax {
    bool step = false;
    ExpressionPointer x;
    ExpressionPointer y;
};

struct GraphicsSyntax {
    GraphicsMethod method = GraphicsMethod::Line;
    // Line: its start (none: CurrentX, CurrentY) and end; Circle and PSet: `first`; Scale: both or
    // neither.
    std::optional<PointSyntax> first;
    std::optional<PointSyntax> second;
    // After the points, none where left out: Line's and PSet's colour; Circle's radius, colour,
    // start, end and aspect.
    std::vector<ExpressionPointer> values;
    bool box = false;     // Line ..., B
    bool filled = false;  // Line ..., BF
};

enum class CaseForm : uint8_t { Value, Range, Is };

struct CaseClauseSyntax {
    CaseForm form = CaseForm::Value;
    Operator comparison = Operator::Equal;  // for Is
    ExpressionPointer first;
    ExpressionPointer second;  // for a range
};

enum class StatementKind : uint8_t {
    Empty,  // only a label
    Assign,
    SetObject,  // Set x = object
    Call,
    Print,
    Graphics,
    WriteFile,
    InputFile,
    LineInputFile,
    Open,
    Close,
    GetPut,
    Seek,
    NameFile,
    If,      // the head of a block If
    IfLine,  // If ... Then ... Else ... on one line
    ElseIf,
    Else,
    EndIf,
    Select,
    Case,
    EndSelect,
    For,
    Next,
    Do,
    Loop,
    While,
    Wend,
    Exit,
    GoTo,
    GoSub,
    Return,
    OnJump,
    OnError,
    Resume,
    Error,
    End,
    Stop,
    Dim,
    Erase,
    Const,
    Declare,
    Type,
    DefType,
    OptionBase,
    OptionExplicit,
    OptionCompare,  // `flag`: Text
    Procedure,
    EndProcedure,
};

enum class AssignForm : uint8_t { Let, LSet, RSet };
enum class LoopCondition : uint8_t { None, While, Until };
enum class OpenMode : uint8_t { Random, Input, Output, Append, Binary };
enum class OnErrorForm : uint8_t { GoToLabel, GoToZero, ResumeNext };
enum class ResumeForm : uint8_t { Same, Next, Label };

struct StatementSyntax;
using StatementPointer = std::unique_ptr<StatementSyntax>;

struct ProcedureSyntax {
    bool isFunction = false;
    bool isStatic = false;
    std::string name;
    char suffix = 0;
    std::vector<ParameterSyntax> parameters;
    TypeSyntax result;
};

struct StatementSyntax {
    StatementKind kind = StatementKind::Empty;
    int line = 0;
    std::string label;  // a line label or line number written before the statement
    std::vector<ExpressionPointer> expressions;
    std::vector<ArgumentSyntax> arguments;
    std::vector<std::string> labels;  // jump targets
    std::vector<PrintItemSyntax> printItems;
    std::vector<CaseClauseSyntax> caseClauses;
    std::vector<VariableSyntax> variables;
    std::vector<ConstantSyntax> constants;
    std::vector<StatementPointer> thenBody;  // IfLine
    std::vector<StatementPointer> elseBody;
    ExpressionPointer fileNumber;
    ExpressionPointer objectTarget;  // Print on a form or control; Debug.Print; a graphics method's
    std::unique_ptr<GraphicsSyntax> graphics;
    ProcedureSyntax procedure;
    std::string text;                                 // a Declare statement or a Type block as written
    std::vector<std::pair<char, char>> letterRanges;  // DefInt A-Z
    Keyword keyword = Keyword::None;                  // Dim/Global/Static/ReDim, DefInt..., Exit For/Do/Sub/Function
    AssignForm assign = AssignForm::Let;
    LoopCondition condition = LoopCondition::None;
    OpenMode mode = OpenMode::Random;
    OnErrorForm onError = OnErrorForm::GoToLabel;
    ResumeForm resume = ResumeForm::Same;
    // Call written out; Global Const; GoSub in On ... GoSub; Put; Case Else; ReDim Preserve
    bool flag = false;
    int16_t number = 0;  // Option Base; the DOS sharing bits of Open
    int16_t access = 0;  // Open's access: 0 unspecified, 1 Read, 2 Write, 3 Read Write
};

struct ModuleSyntax {
    std::string file;
    std::vector<StatementPointer> statements;
};

}  // namespace vbhost::basic
