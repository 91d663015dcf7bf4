// A builder of instruction objects: each statement one Instruction that runs itself, the
// expressions the checker made evaluating themselves.
#pragma once
#include <vector>

#include "vbhost/basic/code_builder.h"
#include "vbhost/basic/compiled_program.h"
#include "vbhost/basic/control_instructions.h"

namespace vbhost::basic {

class TreeBuilder : public CodeBuilder {
public:
    void BeginProcedure(Procedure& procedure) override;
    void EndProcedure() override;
    void Finish(CompiledProgram&) override {}
    void At(int line, int32_t lineNumber) override { site_ = {line, lineNumber}; }
    Label NewLabel() override;
    void Place(Label label) override;

    void Jump(Label target) override;
    void JumpIf(ExpressionNode condition, bool when, Label target) override;
    void GoSub(Label target) override;
    void Return() override;
    void OnJump(ExpressionNode selector, bool gosub, const std::vector<Label>& targets) override;
    void OnError(ErrorHandler handler, std::optional<Label> target) override;
    void Resume(ResumeForm form, std::optional<Label> target) override;
    void RaiseError(ExpressionNode number) override;
    void EndProgram() override;
    void StopProgram() override;
    Block ForStart(ValueKind kind, ExpressionNode counter, ExpressionNode start, ExpressionNode end,
                   ExpressionNode step, Label after) override;
    void ForNext(Block loop, ExpressionNode counter, Label body) override;
    Block SelectCase(ExpressionNode value) override;
    void CaseTest(Block selection, std::vector<CaseClause> clauses, CompareMode mode, Label next) override;

    void Assign(ExpressionNode target, ExpressionNode value) override;
    void AlignedAssign(ExpressionNode target, ExpressionNode value, bool right) override;
    void MidAssign(ExpressionNode target, ExpressionNode start, ExpressionNode length, ExpressionNode value) override;
    void SetErr(ExpressionNode number) override;
    void ReDim(ArrayAccess array, std::vector<BoundExpressions> bounds, int16_t base, bool preserve) override;
    void Erase(ArrayAccess array) override;
    void Discard(ExpressionNode call) override;

    void SetObject(ExpressionNode variable, ExpressionNode object, const std::string& objectClass) override;
    void AssignProperty(ExpressionNode object, std::string name, std::vector<ExpressionNode> indexes,
                        ExpressionNode value, Conversion conversion) override;
    void CallMethod(ExpressionNode object, std::string name, std::vector<ExpressionNode> arguments) override;
    void LoadOrUnload(ExpressionNode object, bool unload) override;
    void Graphics(ExpressionNode object, GraphicsCall::Method method, std::optional<CheckedPoint> first,
                  std::optional<CheckedPoint> second, std::vector<ExpressionNode> values, bool box,
                  bool filled) override;

    void Print(PrintTarget target, ExpressionNode destination, std::vector<PrintItem> items) override;
    void Write(ExpressionNode number, std::vector<ExpressionNode> values) override;
    void Open(ExpressionNode path, OpenMode mode, int access, int sharing, ExpressionNode number,
              ExpressionNode recordLength) override;
    void Close(std::vector<ExpressionNode> numbers) override;
    void Input(ExpressionNode number, std::vector<ExpressionNode> targets) override;
    void LineInput(ExpressionNode number, ExpressionNode target) override;
    void GetPut(bool put, ExpressionNode number, ExpressionNode position, ExpressionNode variable) override;
    void Seek(ExpressionNode number, ExpressionNode position) override;
    void Rename(ExpressionNode from, ExpressionNode to) override;

private:
    void Emit(InstructionPointer instruction);
    // The instruction jumps to the label, wherever it is placed.
    void JumpsTo(size_t& target, Label label) { uses_.push_back({&target, label}); }
    uint16_t NewScratch(uint16_t count);

    Procedure* procedure_ = nullptr;
    InstructionSite site_;
    std::vector<size_t> labels_;  // where each label stands
    struct LabelUse {
        size_t* target;
        Label label;
    };
    std::vector<LabelUse> uses_;
    struct BlockState {
        ValueKind kind;
        uint16_t scratch;
    };
    std::vector<BlockState> blocks_;
};

}  // namespace vbhost::basic
