#include "vbhost/basic/tree_builder.h"

#include <optional>
#include <span>
#include <vector>

#include "vbhost/basic/assignment_instructions.h"
#include "vbhost/basic/builtins.h"
#include "vbhost/basic/call_nodes.h"
#include "vbhost/basic/file_instructions.h"
#include "vbhost/basic/graphics_instructions.h"
#include "vbhost/basic/object_nodes.h"
#include "vbhost/basic/object_values.h"
#include "vbhost/basic/print_instructions.h"
#include "vbhost/basic/value_nodes.h"

namespace vbhost::basic {

namespace {

template <typename T>
std::unique_ptr<Jumping> MakeForStart(ExpressionNode counter, ExpressionNode start, ExpressionNode end,
                                      ExpressionNode step, uint16_t scratch) {
    return std::make_unique<basic::ForStart<T>>(std::move(counter), std::move(start), std::move(end), std::move(step),
                                                scratch);
}

std::unique_ptr<Jumping> ForStartOf(ValueKind kind, ExpressionNode counter, ExpressionNode start, ExpressionNode end,
                                    ExpressionNode step, uint16_t scratch) {
    switch (kind) {
    case ValueKind::Variant:
        return std::make_unique<VariantForStart>(std::move(counter), std::move(start), std::move(end), std::move(step),
                                                 scratch);
    case ValueKind::Integer:
        return MakeForStart<int16_t>(std::move(counter), std::move(start), std::move(end), std::move(step), scratch);
    case ValueKind::Long:
        return MakeForStart<int32_t>(std::move(counter), std::move(start), std::move(end), std::move(step), scratch);
    case ValueKind::Single:
        return MakeForStart<float>(std::move(counter), std::move(start), std::move(end), std::move(step), scratch);
    case ValueKind::Double:
        return MakeForStart<double>(std::move(counter), std::move(start), std::move(end), std::move(step), scratch);
    default:
        return MakeForStart<Currency>(std::move(counter), std::move(start), std::move(end), std::move(step), scratch);
    }
}

std::unique_ptr<Jumping> ForNextOf(ValueKind kind, ExpressionNode counter, uint16_t scratch) {
    switch (kind) {
    case ValueKind::Variant: return std::make_unique<VariantForNext>(std::move(counter), scratch);
    case ValueKind::Integer: return std::make_unique<basic::ForNext<int16_t>>(std::move(counter), scratch);
    case ValueKind::Long: return std::make_unique<basic::ForNext<int32_t>>(std::move(counter), scratch);
    case ValueKind::Single: return std::make_unique<basic::ForNext<float>>(std::move(counter), scratch);
    case ValueKind::Double: return std::make_unique<basic::ForNext<double>>(std::move(counter), scratch);
    default: return std::make_unique<basic::ForNext<Currency>>(std::move(counter), scratch);
    }
}

bool SameVariable(const Expression& a, const Expression& b) {
    if (auto* local = dynamic_cast<const LocalVariable*>(&a))
        if (auto* other = dynamic_cast<const LocalVariable*>(&b)) return local->slot() == other->slot();
    if (auto* variable = dynamic_cast<const StaticVariable*>(&a))
        if (auto* other = dynamic_cast<const StaticVariable*>(&b)) return variable->slot() == other->slot();
    return false;
}

bool Within(const Builtin& builtin, std::span<const Builtin> table) {
    return &builtin >= table.data() && &builtin < table.data() + table.size();
}

// A piece whose value comes without running any of the program's code or events, so that
// nothing can change a variable while it is worked out: literals, variables, & and the
// functions of texts and numbers.
bool ChangesNothing(const Expression& node) {
    if (dynamic_cast<const Literal*>(&node) || dynamic_cast<const LocalVariable*>(&node) ||
        dynamic_cast<const StaticVariable*>(&node))
        return true;
    if (auto* join = dynamic_cast<const Concatenation*>(&node))
        return ChangesNothing(join->left()) && ChangesNothing(join->right());
    if (auto* call = dynamic_cast<const BuiltinCall*>(&node)) {
        if (!Within(call->builtin(), StringBuiltins()) && !Within(call->builtin(), NumberBuiltins())) return false;
        for (const ExpressionNode& argument : call->arguments())
            if (!argument || !ChangesNothing(*argument)) return false;
        return true;
    }
    return false;
}

// The pieces of s & a & b joined to s, with s the String variable `target`; none when the value
// is of another shape.
std::optional<std::vector<ExpressionNode>> PiecesAppended(const Expression& target, ExpressionNode& value) {
    const Place* place = target.AsPlace();
    if (place == nullptr || place->type().base != BaseType::String) return std::nullopt;
    std::vector<Concatenation*> joins;  // from the last piece to the first
    auto* join = dynamic_cast<Concatenation*>(value.get());
    while (join != nullptr) {
        if (!ChangesNothing(join->right())) return std::nullopt;
        joins.push_back(join);
        join = dynamic_cast<Concatenation*>(&join->left());
    }
    if (joins.empty() || !SameVariable(joins.back()->left(), target)) return std::nullopt;
    std::vector<ExpressionNode> pieces;
    for (auto join = joins.rbegin(); join != joins.rend(); ++join) pieces.push_back((*join)->TakeOperands().second);
    return pieces;
}

Frame::Handler HandlerOf(ErrorHandler handler) {
    switch (handler) {
    case ErrorHandler::Label: return Frame::Handler::Label;
    case ErrorHandler::ResumeNext: return Frame::Handler::ResumeNext;
    default: return Frame::Handler::None;
    }
}

}  // namespace

void TreeBuilder::BeginProcedure(Procedure& procedure) {
    procedure_ = &procedure;
    labels_.clear();
    uses_.clear();
    blocks_.clear();
}

void TreeBuilder::EndProcedure() {
    LayOutFrame(*procedure_);
    for (const LabelUse& use : uses_) *use.target = labels_[use.label];
    procedure_ = nullptr;
}

void TreeBuilder::Emit(InstructionPointer instruction) {
    procedure_->code.push_back(std::move(instruction));
    procedure_->sites.push_back(site_);
}

CodeBuilder::Label TreeBuilder::NewLabel() {
    labels_.push_back(0);
    return static_cast<Label>(labels_.size() - 1);
}

void TreeBuilder::Place(Label label) { labels_[label] = procedure_->code.size(); }

uint16_t TreeBuilder::NewScratch(uint16_t count) {
    uint16_t first = procedure_->scratchSlots;
    procedure_->scratchSlots = static_cast<uint16_t>(procedure_->scratchSlots + count);
    return first;
}

void TreeBuilder::Jump(Label target) {
    auto jump = std::make_unique<basic::Jump>();
    JumpsTo(jump->target, target);
    Emit(std::move(jump));
}

void TreeBuilder::JumpIf(ExpressionNode condition, bool when, Label target) {
    auto jump = std::make_unique<basic::JumpIf>(std::move(condition), when);
    JumpsTo(jump->target, target);
    Emit(std::move(jump));
}

void TreeBuilder::GoSub(Label target) {
    auto jump = std::make_unique<basic::GoSub>();
    JumpsTo(jump->target, target);
    Emit(std::move(jump));
}

void TreeBuilder::Return() { Emit(std::make_unique<basic::Return>()); }

void TreeBuilder::OnJump(ExpressionNode selector, bool gosub, const std::vector<Label>& targets) {
    auto jump = std::make_unique<basic::OnJump>(std::move(selector), gosub);
    jump->targets.resize(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) JumpsTo(jump->targets[i], targets[i]);
    Emit(std::move(jump));
}

void TreeBuilder::OnError(ErrorHandler handler, std::optional<Label> target) {
    auto instruction = std::make_unique<basic::OnError>(HandlerOf(handler));
    if (target) JumpsTo(instruction->target, *target);
    Emit(std::move(instruction));
}

void TreeBuilder::Resume(ResumeForm form, std::optional<Label> target) {
    auto instruction = std::make_unique<basic::Resume>(form);
    if (target) JumpsTo(instruction->target, *target);
    Emit(std::move(instruction));
}

void TreeBuilder::RaiseError(ExpressionNode number) { Emit(std::make_unique<basic::RaiseError>(std::move(number))); }
void TreeBuilder::EndProgram() { Emit(std::make_unique<basic::EndProgram>()); }
void TreeBuilder::StopProgram() { Emit(std::make_unique<basic::StopProgram>()); }

CodeBuilder::Block TreeBuilder::ForStart(ValueKind kind, ExpressionNode counter, ExpressionNode start,
                                         ExpressionNode end, ExpressionNode step, Label after) {
    uint16_t scratch = NewScratch(2);
    std::unique_ptr<Jumping> first =
        ForStartOf(kind, std::move(counter), std::move(start), std::move(end), std::move(step), scratch);
    JumpsTo(first->target, after);
    Emit(std::move(first));
    blocks_.push_back({kind, scratch});
    return static_cast<Block>(blocks_.size() - 1);
}

void TreeBuilder::ForNext(Block loop, ExpressionNode counter, Label body) {
    const BlockState& block = blocks_[loop];
    std::unique_ptr<Jumping> next = ForNextOf(block.kind, std::move(counter), block.scratch);
    JumpsTo(next->target, body);
    Emit(std::move(next));
}

CodeBuilder::Block TreeBuilder::SelectCase(ExpressionNode value) {
    uint16_t scratch = NewScratch(1);
    blocks_.push_back({value->kind(), scratch});
    Emit(std::make_unique<KeepValue>(std::move(value), scratch));
    return static_cast<Block>(blocks_.size() - 1);
}

void TreeBuilder::CaseTest(Block selection, std::vector<CaseClause> clauses, CompareMode mode, Label next) {
    const BlockState& block = blocks_[selection];
    auto test =
        std::make_unique<basic::CaseTest>(block.scratch, std::move(clauses), block.kind == ValueKind::Variant, mode);
    JumpsTo(test->target, next);
    Emit(std::move(test));
}

void TreeBuilder::Assign(ExpressionNode target, ExpressionNode value) {
    if (auto pieces = PiecesAppended(*target, value)) {
        Emit(std::make_unique<AppendAssign>(std::move(target), std::move(*pieces)));
        return;
    }
    Emit(std::make_unique<basic::Assign>(std::move(target), std::move(value)));
}

void TreeBuilder::AlignedAssign(ExpressionNode target, ExpressionNode value, bool right) {
    Emit(std::make_unique<basic::AlignedAssign>(std::move(target), std::move(value), right));
}

void TreeBuilder::MidAssign(ExpressionNode target, ExpressionNode start, ExpressionNode length, ExpressionNode value) {
    Emit(std::make_unique<basic::MidAssign>(std::move(target), std::move(start), std::move(length), std::move(value)));
}

void TreeBuilder::SetErr(ExpressionNode number) { Emit(std::make_unique<basic::SetErr>(std::move(number))); }

void TreeBuilder::ReDim(ArrayAccess array, std::vector<BoundExpressions> bounds, int16_t base, bool preserve) {
    Emit(std::make_unique<basic::ReDim>(array, std::move(bounds), base, preserve));
}

void TreeBuilder::Erase(ArrayAccess array) { Emit(std::make_unique<basic::Erase>(array)); }
void TreeBuilder::Discard(ExpressionNode call) { Emit(std::make_unique<basic::Discard>(std::move(call))); }

void TreeBuilder::SetObject(ExpressionNode variable, ExpressionNode object, const std::string& objectClass) {
    Emit(std::make_unique<basic::SetObject>(std::move(variable), std::move(object), objectClass));
}

void TreeBuilder::AssignProperty(ExpressionNode object, std::string name, std::vector<ExpressionNode> indexes,
                                 ExpressionNode value, Conversion conversion) {
    Emit(std::make_unique<PropertyAssign>(std::move(object), std::move(name), std::move(indexes), std::move(value),
                                          conversion));
}

void TreeBuilder::CallMethod(ExpressionNode object, std::string name, std::vector<ExpressionNode> arguments) {
    Emit(std::make_unique<MethodCall>(std::move(object), std::move(name), std::move(arguments)));
}

void TreeBuilder::LoadOrUnload(ExpressionNode object, bool unload) {
    Emit(std::make_unique<basic::LoadOrUnload>(std::move(object), unload));
}

void TreeBuilder::Graphics(ExpressionNode object, GraphicsCall::Method method, std::optional<CheckedPoint> first,
                           std::optional<CheckedPoint> second, std::vector<ExpressionNode> values, bool box,
                           bool filled) {
    Emit(std::make_unique<GraphicsStatement>(std::move(object), method, std::move(first), std::move(second),
                                             std::move(values), box, filled));
}

void TreeBuilder::Print(PrintTarget target, ExpressionNode destination, std::vector<PrintItem> items) {
    Emit(std::make_unique<PrintStatement>(target, std::move(destination), std::move(items)));
}

void TreeBuilder::Write(ExpressionNode number, std::vector<ExpressionNode> values) {
    Emit(std::make_unique<WriteStatement>(std::move(number), std::move(values)));
}

void TreeBuilder::Open(ExpressionNode path, OpenMode mode, int access, int sharing, ExpressionNode number,
                       ExpressionNode recordLength) {
    Emit(std::make_unique<OpenFileStatement>(std::move(path), mode, access, sharing, std::move(number),
                                             std::move(recordLength)));
}

void TreeBuilder::Close(std::vector<ExpressionNode> numbers) { Emit(std::make_unique<CloseFiles>(std::move(numbers))); }

void TreeBuilder::Input(ExpressionNode number, std::vector<ExpressionNode> targets) {
    Emit(std::make_unique<InputFields>(std::move(number), std::move(targets)));
}

void TreeBuilder::LineInput(ExpressionNode number, ExpressionNode target) {
    Emit(std::make_unique<basic::LineInput>(std::move(number), std::move(target)));
}

void TreeBuilder::GetPut(bool put, ExpressionNode number, ExpressionNode position, ExpressionNode variable) {
    Emit(std::make_unique<basic::GetPut>(put, std::move(number), std::move(position), std::move(variable)));
}

void TreeBuilder::Seek(ExpressionNode number, ExpressionNode position) {
    Emit(std::make_unique<SeekFile>(std::move(number), std::move(position)));
}

void TreeBuilder::Rename(ExpressionNode from, ExpressionNode to) {
    Emit(std::make_unique<RenameFile>(std::move(from), std::move(to)));
}

}  // namespace vbhost::basic
