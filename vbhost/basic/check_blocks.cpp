// Blocks and jumps: If, Select Case, For, Do and While turned into jumps; labels and line
// numbers resolved; the error handler's statements.
#include "vbhost/basic/checker_state.h"
#include "vbhost/basic/control_instructions.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

constexpr size_t kMostNestedBlocks = 100;

template <typename T>
std::unique_ptr<Jumping> MakeForStart(ExpressionNode counter, ExpressionNode start, ExpressionNode end,
                                      ExpressionNode step, uint16_t scratch) {
    return std::make_unique<ForStart<T>>(std::move(counter), std::move(start), std::move(end), std::move(step),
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
    case ValueKind::Integer: return std::make_unique<ForNext<int16_t>>(std::move(counter), scratch);
    case ValueKind::Long: return std::make_unique<ForNext<int32_t>>(std::move(counter), scratch);
    case ValueKind::Single: return std::make_unique<ForNext<float>>(std::move(counter), scratch);
    case ValueKind::Double: return std::make_unique<ForNext<double>>(std::move(counter), scratch);
    default: return std::make_unique<ForNext<Currency>>(std::move(counter), scratch);
    }
}

const char* Unclosed(StatementKind kind) {
    switch (kind) {
    case StatementKind::If: return "If without End If";
    case StatementKind::Select: return "Select Case without End Select";
    case StatementKind::For: return "For without Next";
    case StatementKind::Do: return "Do without Loop";
    default: return "While without Wend";
    }
}

}  // namespace

uint16_t ProcedureCompiler::NewScratch(uint16_t count) {
    uint16_t first = procedure_.scratchSlots;
    procedure_.scratchSlots = static_cast<uint16_t>(procedure_.scratchSlots + count);
    return first;
}

void ProcedureCompiler::JumpTo(size_t& target, const std::string& label) {
    labelUses_.push_back({&target, UpperCase(label), line_});
}

void ProcedureCompiler::ResolveLabels() {
    for (const LabelUse& use : labelUses_) {
        auto found = labels_.find(use.label);
        if (found == labels_.end()) checker_.Problem(module_, use.line, "Label not defined: " + use.label);
        else *use.target = found->second;
    }
}

void ProcedureCompiler::CloseBlocks(size_t depth, int line) {
    while (blocks_.size() > depth) {
        OpenBlock& block = blocks_.back();
        checker_.Problem(module_, block.line,
                         std::string(Unclosed(block.kind)) + " (by line " + std::to_string(line) + ")");
        for (size_t* exit : block.exits) *exit = Here();
        for (size_t* end : block.ends) *end = Here();
        if (block.pending) *block.pending = Here();
        if (block.forStart) block.forStart->target = Here();
        blocks_.pop_back();
    }
}

void ProcedureCompiler::Block(const StatementSyntax& statement) {
    auto top = [&](StatementKind kind, const char* complaint) -> OpenBlock& {
        if (blocks_.empty() || blocks_.back().kind != kind) Fail(complaint);
        return blocks_.back();
    };
    auto open = [&](StatementKind kind) -> OpenBlock& {
        if (blocks_.size() >= kMostNestedBlocks) Fail("blocks nested too deeply");
        blocks_.push_back(
            OpenBlock{kind, line_, {}, nullptr, Here(), {}, false, false, 0, {}, ValueKind::Integer, nullptr, nullptr});
        return blocks_.back();
    };
    auto jumpIf = [&](const ExpressionSyntax& condition, bool when) -> size_t* {
        auto jump = std::make_unique<JumpIf>(Reported([&] { return Condition(condition); }), when);
        size_t* target = &jump->target;
        Emit(std::move(jump));
        return target;
    };
    auto jump = [&]() -> size_t* {
        auto instruction = std::make_unique<Jump>();
        size_t* target = &instruction->target;
        Emit(std::move(instruction));
        return target;
    };
    // A head the parser could not read, which it reported: the block opens all the same.
    bool withHead = statement.kind == StatementKind::If || statement.kind == StatementKind::While ||
                    statement.kind == StatementKind::Select || statement.kind == StatementKind::For;
    if (withHead && statement.expressions.empty()) {
        OpenBlock& block = open(statement.kind);
        block.counterKind = ValueKind::Dynamic;
        return;
    }
    switch (statement.kind) {
    case StatementKind::If: {
        size_t* pending = jumpIf(*statement.expressions[0], false);
        open(StatementKind::If).pending = pending;
        return;
    }
    case StatementKind::ElseIf: {
        OpenBlock& block = top(StatementKind::If, "ElseIf without If");
        if (block.sawElse) Fail("ElseIf after Else");
        block.ends.push_back(jump());
        if (block.pending) *block.pending = Here();
        block.pending = jumpIf(*statement.expressions[0], false);
        return;
    }
    case StatementKind::Else: {
        OpenBlock& block = top(StatementKind::If, "Else without If");
        if (block.sawElse) Fail("a second Else");
        block.ends.push_back(jump());
        if (block.pending) *block.pending = Here();
        block.pending = nullptr;
        block.sawElse = true;
        return;
    }
    case StatementKind::EndIf:
    case StatementKind::EndSelect: {
        bool isIf = statement.kind == StatementKind::EndIf;
        OpenBlock& block = top(isIf ? StatementKind::If : StatementKind::Select,
                               isIf ? "End If without If" : "End Select without Select Case");
        if (block.pending) *block.pending = Here();
        for (size_t* end : block.ends) *end = Here();
        blocks_.pop_back();
        return;
    }
    case StatementKind::Select: {
        ExpressionNode value = Reported([&] { return CheckValue(*statement.expressions[0]); });
        uint16_t scratch = NewScratch(1);
        ValueKind kind = value->kind();
        Emit(std::make_unique<KeepValue>(std::move(value), scratch));
        OpenBlock& block = open(StatementKind::Select);
        block.scratch = scratch;
        block.counterKind = kind;
        return;
    }
    case StatementKind::Case: CaseStatement(statement); return;
    case StatementKind::For: ForStatement(statement); return;
    case StatementKind::Next: NextStatement(statement); return;
    case StatementKind::Do: {
        size_t start = Here();
        size_t* exit = statement.condition == LoopCondition::None
                           ? nullptr
                           : jumpIf(*statement.expressions[0], statement.condition == LoopCondition::Until);
        OpenBlock& block = open(StatementKind::Do);
        block.start = start;
        if (exit) block.exits.push_back(exit);
        return;
    }
    case StatementKind::Loop: {
        OpenBlock& block = top(StatementKind::Do, "Loop without Do");
        size_t* back = statement.condition == LoopCondition::None
                           ? jump()
                           : jumpIf(*statement.expressions[0], statement.condition == LoopCondition::While);
        *back = block.start;
        for (size_t* exit : block.exits) *exit = Here();
        blocks_.pop_back();
        return;
    }
    case StatementKind::While: {
        size_t start = Here();
        size_t* exit = jumpIf(*statement.expressions[0], false);
        OpenBlock& block = open(StatementKind::While);
        block.start = start;
        block.exits.push_back(exit);
        return;
    }
    case StatementKind::Wend: {
        OpenBlock& block = top(StatementKind::While, "Wend without While");
        *jump() = block.start;
        for (size_t* exit : block.exits) *exit = Here();
        blocks_.pop_back();
        return;
    }
    default: Fail("unexpected statement");
    }
}

void ProcedureCompiler::CaseStatement(const StatementSyntax& statement) {
    if (blocks_.empty() || blocks_.back().kind != StatementKind::Select) Fail("Case without Select Case");
    OpenBlock& block = blocks_.back();
    if (block.sawElse) Fail("Case after Case Else");
    if (block.sawCase) {
        auto end = std::make_unique<Jump>();
        block.ends.push_back(&end->target);
        Emit(std::move(end));
    }
    if (block.pending) *block.pending = Here();
    block.pending = nullptr;
    block.sawCase = true;
    if (statement.flag) {
        block.sawElse = true;
        return;
    }
    bool text = block.counterKind == ValueKind::String;
    bool any = IsRunTimeKind(block.counterKind);
    auto value = [&](const ExpressionSyntax& syntax) {
        return any ? CheckValue(syntax) : CheckValueOfKind(syntax, text, "a Case value");
    };
    std::vector<CaseClause> clauses;
    for (const CaseClauseSyntax& clause : statement.caseClauses)
        clauses.push_back(
            {clause.form, clause.comparison, value(*clause.first), clause.second ? value(*clause.second) : nullptr});
    auto test = std::make_unique<CaseTest>(block.scratch, std::move(clauses), block.counterKind == ValueKind::Variant,
                                           module_.textCompare ? CompareMode::Text : CompareMode::Binary);
    block.pending = &test->target;
    Emit(std::move(test));
}

void ProcedureCompiler::ForStatement(const StatementSyntax& statement) {
    const ExpressionSyntax& counter = *statement.expressions[0];
    if (blocks_.size() >= kMostNestedBlocks) Fail("blocks nested too deeply");
    OpenBlock block{StatementKind::For, line_,   {},     nullptr, Here(), {}, false, false, 0, {},
                    ValueKind::Integer, nullptr, nullptr};
    block.counter = counter.form == ExpressionForm::Name ? UpperCase(counter.name) : std::string();
    // A For whose head is wrong still opens its block, so that its Next is no second problem.
    try {
        if (counter.form != ExpressionForm::Name) Fail("For needs a simple numeric variable");
        ExpressionNode node = CheckOperand(counter, Use::Target);
        if (node->AsPlace() == nullptr || !(IsNumeric(node->kind()) || node->kind() == ValueKind::Variant))
            Fail("For needs a numeric variable");
        block.counterKind = node->kind();
        ExpressionNode start = CheckValueOfKind(*statement.expressions[1], false, "the start");
        ExpressionNode end = CheckValueOfKind(*statement.expressions[2], false, "the end");
        ExpressionNode step =
            statement.expressions.size() > 3 ? CheckValueOfKind(*statement.expressions[3], false, "the step") : nullptr;
        block.scratch = NewScratch(2);
        std::unique_ptr<Jumping> first = ForStartOf(block.counterKind, std::move(node), std::move(start),
                                                    std::move(end), std::move(step), block.scratch);
        block.forStart = first.get();
        Emit(std::move(first));
        block.start = Here();
        block.nextCounter = CheckOperand(counter, Use::Target);
    } catch (const CheckError&) {
        blocks_.push_back(std::move(block));
        throw;
    }
    blocks_.push_back(std::move(block));
}

void ProcedureCompiler::NextStatement(const StatementSyntax& statement) {
    size_t count = std::max<size_t>(statement.expressions.size(), 1);
    for (size_t i = 0; i < count; ++i) {
        if (blocks_.empty() || blocks_.back().kind != StatementKind::For) Fail("Next without For");
        OpenBlock& block = blocks_.back();
        if (!statement.expressions.empty()) {
            const ExpressionSyntax& name = *statement.expressions[i];
            if (name.form != ExpressionForm::Name || UpperCase(name.name) != block.counter)
                Fail("Next does not match its For (line " + std::to_string(block.line) + ")");
        }
        if (block.forStart != nullptr) {
            std::unique_ptr<Jumping> next = ForNextOf(block.counterKind, std::move(block.nextCounter), block.scratch);
            next->target = block.start;
            Emit(std::move(next));
            block.forStart->target = Here();
        }
        for (size_t* exit : block.exits) *exit = Here();
        blocks_.pop_back();
    }
}

void ProcedureCompiler::ExitStatement(const StatementSyntax& statement) {
    auto jump = std::make_unique<Jump>();
    size_t* target = &jump->target;
    if (statement.keyword == Keyword::Sub || statement.keyword == Keyword::Function) {
        bool function = statement.keyword == Keyword::Function;
        if (function != procedure_.isFunction) Fail(function ? "Exit Function in a Sub" : "Exit Sub in a Function");
        procedureExits_.push_back(target);
        Emit(std::move(jump));
        return;
    }
    StatementKind kind = statement.keyword == Keyword::For ? StatementKind::For : StatementKind::Do;
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
        if (block->kind != kind) continue;
        block->exits.push_back(target);
        Emit(std::move(jump));
        return;
    }
    Fail(kind == StatementKind::For ? "Exit For outside For" : "Exit Do outside Do");
}

void ProcedureCompiler::LineIf(const StatementSyntax& statement) {
    auto test = std::make_unique<JumpIf>(Condition(*statement.expressions[0]), false);
    JumpIf* skip = test.get();
    Emit(std::move(test));
    size_t depth = blocks_.size();
    Statements(statement.thenBody);
    CloseBlocks(depth, line_);
    if (statement.elseBody.empty()) {
        skip->target = Here();
        return;
    }
    auto over = std::make_unique<Jump>();
    Jump* end = over.get();
    Emit(std::move(over));
    skip->target = Here();
    Statements(statement.elseBody);
    CloseBlocks(depth, line_);
    end->target = Here();
}

void ProcedureCompiler::Jumps(const StatementSyntax& statement) {
    switch (statement.kind) {
    case StatementKind::GoTo:
    case StatementKind::GoSub: {
        std::unique_ptr<Jumping> jump;
        if (statement.kind == StatementKind::GoTo) jump = std::make_unique<Jump>();
        else jump = std::make_unique<GoSub>();
        JumpTo(jump->target, statement.labels[0]);
        Emit(std::move(jump));
        return;
    }
    case StatementKind::Return: Emit(std::make_unique<Return>()); return;
    case StatementKind::OnJump: {
        auto jump = std::make_unique<OnJump>(CheckValueOfKind(*statement.expressions[0], false, "On"), statement.flag);
        jump->targets.resize(statement.labels.size());
        for (size_t i = 0; i < statement.labels.size(); ++i) JumpTo(jump->targets[i], statement.labels[i]);
        Emit(std::move(jump));
        return;
    }
    case StatementKind::OnError: {
        Frame::Handler handler = statement.onError == OnErrorForm::GoToLabel    ? Frame::Handler::Label
                                 : statement.onError == OnErrorForm::ResumeNext ? Frame::Handler::ResumeNext
                                                                                : Frame::Handler::None;
        auto instruction = std::make_unique<OnError>(handler);
        if (handler == Frame::Handler::Label) JumpTo(instruction->target, statement.labels[0]);
        Emit(std::move(instruction));
        return;
    }
    case StatementKind::Resume: {
        auto instruction = std::make_unique<Resume>(statement.resume);
        if (statement.resume == ResumeForm::Label) JumpTo(instruction->target, statement.labels[0]);
        Emit(std::move(instruction));
        return;
    }
    default: return;
    }
}

}  // namespace vbhost::basic
