// The one seam between the checker and what runs: the checker hands every procedure's statements
// to a builder, with their checked expressions, in the order they stand, and the builder makes the
// code that runs them. Jumps go to labels that the checker places before the statement they
// name; a builder resolves them when the procedure ends.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vbhost/basic/expression.h"
#include "vbhost/basic/place_nodes.h"
#include "vbhost/basic/surroundings.h"
#include "vbhost/basic/syntax.h"

namespace vbhost::basic {

struct CompiledProgram;
struct Procedure;

struct PrintItem {
    PrintFunction function = PrintFunction::Value;
    ExpressionNode value;
    PrintSpacing after = PrintSpacing::None;
};

struct CaseClause {
    CaseForm form = CaseForm::Value;
    Operator comparison = Operator::Equal;
    ExpressionNode first;
    ExpressionNode second;
};

struct BoundExpressions {
    ExpressionNode lower;  // none: Option Base
    ExpressionNode upper;
};

struct CheckedPoint {
    bool step = false;
    ExpressionNode x;
    ExpressionNode y;
};

// What On Error sets: no handler, a handler at a label, or on with the next statement.
enum class ErrorHandler : uint8_t { None, Label, ResumeNext };

enum class PrintTarget : uint8_t { Debug, Object, File };

class CodeBuilder {
public:
    using Label = uint32_t;
    // A For loop or a Select Case, from its head to its Next or its Case statements.
    using Block = uint32_t;

    virtual ~CodeBuilder() = default;

    virtual void BeginProcedure(Procedure& procedure) = 0;
    virtual void EndProcedure() = 0;
    // Every procedure has ended.
    virtual void Finish(CompiledProgram& program) = 0;

    // Where the statements that follow stand in the source: their line, and the last line
    // number before them (Erl).
    virtual void At(int line, int32_t lineNumber) = 0;
    virtual Label NewLabel() = 0;
    // The label names the next statement.
    virtual void Place(Label label) = 0;

    // Steering.
    virtual void Jump(Label target) = 0;
    virtual void JumpIf(ExpressionNode condition, bool when, Label target) = 0;
    virtual void GoSub(Label target) = 0;
    virtual void Return() = 0;
    // On n GoTo|GoSub: the nth of the targets.
    virtual void OnJump(ExpressionNode selector, bool gosub, const std::vector<Label>& targets) = 0;
    virtual void OnError(ErrorHandler handler, std::optional<Label> target) = 0;
    virtual void Resume(ResumeForm form, std::optional<Label> target) = 0;
    virtual void RaiseError(ExpressionNode number) = 0;
    virtual void EndProgram() = 0;
    virtual void StopProgram() = 0;
    // For counter = start To end [Step step], of a counter of `kind`: past the end, to `after`.
    virtual Block ForStart(ValueKind kind, ExpressionNode counter, ExpressionNode start, ExpressionNode end,
                           ExpressionNode step, Label after) = 0;
    // Next: the counter moves on; while not past the end, back to `body`.
    virtual void ForNext(Block loop, ExpressionNode counter, Label body) = 0;
    // Select Case value: kept for the Case statements of the block.
    virtual Block SelectCase(ExpressionNode value) = 0;
    // Case clauses: on when one holds, else to `next`.
    virtual void CaseTest(Block selection, std::vector<CaseClause> clauses, CompareMode mode, Label next) = 0;

    // Variables.
    virtual void Assign(ExpressionNode target, ExpressionNode value) = 0;
    virtual void AlignedAssign(ExpressionNode target, ExpressionNode value, bool right) = 0;
    virtual void MidAssign(ExpressionNode target, ExpressionNode start, ExpressionNode length,
                           ExpressionNode value) = 0;
    virtual void SetErr(ExpressionNode number) = 0;
    virtual void ReDim(ArrayAccess array, std::vector<BoundExpressions> bounds, int16_t base, bool preserve) = 0;
    virtual void Erase(ArrayAccess array) = 0;
    // A call whose result, if any, is not wanted.
    virtual void Discard(ExpressionNode call) = 0;

    // Forms and controls.
    virtual void SetObject(ExpressionNode variable, ExpressionNode object, const std::string& objectClass) = 0;
    // An empty name is the object's default property.
    virtual void AssignProperty(ExpressionNode object, std::string name, std::vector<ExpressionNode> indexes,
                                ExpressionNode value, Conversion conversion) = 0;
    virtual void CallMethod(ExpressionNode object, std::string name, std::vector<ExpressionNode> arguments) = 0;
    virtual void LoadOrUnload(ExpressionNode object, bool unload) = 0;
    // `values`: null where the program left one out.
    virtual void Graphics(ExpressionNode object, GraphicsCall::Method method, std::optional<CheckedPoint> first,
                          std::optional<CheckedPoint> second, std::vector<ExpressionNode> values, bool box,
                          bool filled) = 0;

    // Print and the files. `destination`: the object for Object, the file number for File.
    virtual void Print(PrintTarget target, ExpressionNode destination, std::vector<PrintItem> items) = 0;
    virtual void Write(ExpressionNode number, std::vector<ExpressionNode> values) = 0;
    // `recordLength`: none for 128.
    virtual void Open(ExpressionNode path, OpenMode mode, int access, int sharing, ExpressionNode number,
                      ExpressionNode recordLength) = 0;
    virtual void Close(std::vector<ExpressionNode> numbers) = 0;
    virtual void Input(ExpressionNode number, std::vector<ExpressionNode> targets) = 0;
    virtual void LineInput(ExpressionNode number, ExpressionNode target) = 0;
    // `position`: none for where the last one ended.
    virtual void GetPut(bool put, ExpressionNode number, ExpressionNode position, ExpressionNode variable) = 0;
    virtual void Seek(ExpressionNode number, ExpressionNode position) = 0;
    virtual void Rename(ExpressionNode from, ExpressionNode to) = 0;
};

}  // namespace vbhost::basic
