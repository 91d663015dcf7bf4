// Blocks and jumps: If, Select Case, For, Do and While turned into jumps; labels and line
// numbers resolved; the error handler's statements.
#include "vbhost/basic/checker_state.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

constexpr size_t kMostNestedBlocks = 100;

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

CodeBuilder::Label ProcedureCompiler::NamedLabel(const std::string& name) {
    auto found = labels_.find(name);
    if (found == labels_.end()) found = labels_.emplace(name, NamedTarget{builder_.NewLabel(), false}).first;
    return found->second.label;
}

CodeBuilder::Label ProcedureCompiler::JumpTo(const std::string& label) {
    labelUses_.push_back({UpperCase(label), line_});
    return NamedLabel(UpperCase(label));
}

void ProcedureCompiler::ResolveLabels() {
    for (const LabelUse& use : labelUses_)
        if (!labels_.at(use.label).placed) checker_.Problem(module_, use.line, "Label not defined: " + use.label);
}

// The block's pending jumps land on the next statement.
void ProcedureCompiler::EndBlock(OpenBlock& block) {
    if (block.pending) builder_.Place(*block.pending);
    builder_.Place(block.exit);
    blocks_.pop_back();
}

void ProcedureCompiler::CloseBlocks(size_t depth, int line) {
    while (blocks_.size() > depth) {
        OpenBlock& block = blocks_.back();
        checker_.Problem(module_, block.line,
                         std::string(Unclosed(block.kind)) + " (by line " + std::to_string(line) + ")");
        EndBlock(block);
    }
}

ProcedureCompiler::OpenBlock& ProcedureCompiler::OpenNew(StatementKind kind) {
    if (blocks_.size() >= kMostNestedBlocks) Fail("blocks nested too deeply");
    OpenBlock block;
    block.kind = kind;
    block.line = line_;
    block.exit = builder_.NewLabel();
    block.start = builder_.NewLabel();
    blocks_.push_back(std::move(block));
    return blocks_.back();
}

void ProcedureCompiler::Block(const StatementSyntax& statement) {
    auto top = [&](StatementKind kind, const char* complaint) -> OpenBlock& {
        if (blocks_.empty() || blocks_.back().kind != kind) Fail(complaint);
        return blocks_.back();
    };
    auto jumpIf = [&](const ExpressionSyntax& condition, bool when, CodeBuilder::Label target) {
        builder_.JumpIf(Reported([&] { return Condition(condition); }), when, target);
    };
    // A head the parser could not read, which it reported: the block opens all the same.
    bool withHead = statement.kind == StatementKind::If || statement.kind == StatementKind::While ||
                    statement.kind == StatementKind::Select || statement.kind == StatementKind::For;
    if (withHead && statement.expressions.empty()) {
        std::optional<CodeBuilder::Block> selection;
        if (statement.kind == StatementKind::Select) selection = builder_.SelectCase(StandIn());
        OpenBlock& block = OpenNew(statement.kind);
        block.counterKind = ValueKind::Dynamic;
        if (selection) block.block = *selection;
        return;
    }
    switch (statement.kind) {
    case StatementKind::If: {
        CodeBuilder::Label next = builder_.NewLabel();
        jumpIf(*statement.expressions[0], false, next);
        OpenNew(StatementKind::If).pending = next;
        return;
    }
    case StatementKind::ElseIf: {
        OpenBlock& block = top(StatementKind::If, "ElseIf without If");
        if (block.sawElse) Fail("ElseIf after Else");
        builder_.Jump(block.exit);
        if (block.pending) builder_.Place(*block.pending);
        block.pending = builder_.NewLabel();
        jumpIf(*statement.expressions[0], false, *block.pending);
        return;
    }
    case StatementKind::Else: {
        OpenBlock& block = top(StatementKind::If, "Else without If");
        if (block.sawElse) Fail("a second Else");
        builder_.Jump(block.exit);
        if (block.pending) builder_.Place(*block.pending);
        block.pending.reset();
        block.sawElse = true;
        return;
    }
    case StatementKind::EndIf:
    case StatementKind::EndSelect: {
        bool isIf = statement.kind == StatementKind::EndIf;
        EndBlock(top(isIf ? StatementKind::If : StatementKind::Select,
                     isIf ? "End If without If" : "End Select without Select Case"));
        return;
    }
    case StatementKind::Select: {
        ExpressionNode value = Reported([&] { return CheckValue(*statement.expressions[0]); });
        ValueKind kind = value->kind();
        CodeBuilder::Block selection = builder_.SelectCase(std::move(value));
        OpenBlock& block = OpenNew(StatementKind::Select);
        block.block = selection;
        block.counterKind = kind;
        return;
    }
    case StatementKind::Case: CaseStatement(statement); return;
    case StatementKind::For: ForStatement(statement); return;
    case StatementKind::Next: NextStatement(statement); return;
    case StatementKind::Do: {
        OpenBlock& block = OpenNew(StatementKind::Do);
        builder_.Place(block.start);
        if (statement.condition != LoopCondition::None)
            jumpIf(*statement.expressions[0], statement.condition == LoopCondition::Until, block.exit);
        return;
    }
    case StatementKind::Loop: {
        OpenBlock& block = top(StatementKind::Do, "Loop without Do");
        if (statement.condition == LoopCondition::None) builder_.Jump(block.start);
        else jumpIf(*statement.expressions[0], statement.condition == LoopCondition::While, block.start);
        EndBlock(block);
        return;
    }
    case StatementKind::While: {
        OpenBlock& block = OpenNew(StatementKind::While);
        builder_.Place(block.start);
        jumpIf(*statement.expressions[0], false, block.exit);
        return;
    }
    case StatementKind::Wend: {
        OpenBlock& block = top(StatementKind::While, "Wend without While");
        builder_.Jump(block.start);
        EndBlock(block);
        return;
    }
    default: Fail("unexpected statement");
    }
}

void ProcedureCompiler::CaseStatement(const StatementSyntax& statement) {
    if (blocks_.empty() || blocks_.back().kind != StatementKind::Select) Fail("Case without Select Case");
    OpenBlock& block = blocks_.back();
    if (block.sawElse) Fail("Case after Case Else");
    if (block.sawCase) builder_.Jump(block.exit);
    if (block.pending) builder_.Place(*block.pending);
    block.pending.reset();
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
    block.pending = builder_.NewLabel();
    builder_.CaseTest(block.block, std::move(clauses), module_.textCompare ? CompareMode::Text : CompareMode::Binary,
                      *block.pending);
}

void ProcedureCompiler::ForStatement(const StatementSyntax& statement) {
    const ExpressionSyntax& counter = *statement.expressions[0];
    OpenBlock& block = OpenNew(StatementKind::For);
    block.counter = counter.form == ExpressionForm::Name ? UpperCase(counter.name) : std::string();
    // A For whose head is wrong still opens its block, so that its Next is no second problem.
    if (counter.form != ExpressionForm::Name) Fail("For needs a simple numeric variable");
    ExpressionNode node = CheckOperand(counter, Use::Target);
    if (node->AsPlace() == nullptr || !(IsNumeric(node->kind()) || node->kind() == ValueKind::Variant))
        Fail("For needs a numeric variable");
    block.counterKind = node->kind();
    ExpressionNode start = CheckValueOfKind(*statement.expressions[1], false, "the start");
    ExpressionNode end = CheckValueOfKind(*statement.expressions[2], false, "the end");
    ExpressionNode step =
        statement.expressions.size() > 3 ? CheckValueOfKind(*statement.expressions[3], false, "the step") : nullptr;
    ExpressionNode nextCounter = CheckOperand(counter, Use::Target);
    block.block = builder_.ForStart(block.counterKind, std::move(node), std::move(start), std::move(end),
                                    std::move(step), block.exit);
    block.nextCounter = std::move(nextCounter);
    block.forStarted = true;
    builder_.Place(block.start);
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
        if (block.forStarted) builder_.ForNext(block.block, std::move(block.nextCounter), block.start);
        EndBlock(block);
    }
}

void ProcedureCompiler::ExitStatement(const StatementSyntax& statement) {
    if (statement.keyword == Keyword::Sub || statement.keyword == Keyword::Function) {
        bool function = statement.keyword == Keyword::Function;
        if (function != procedure_.isFunction) Fail(function ? "Exit Function in a Sub" : "Exit Sub in a Function");
        builder_.Jump(procedureExit_);
        return;
    }
    StatementKind kind = statement.keyword == Keyword::For ? StatementKind::For : StatementKind::Do;
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
        if (block->kind != kind) continue;
        builder_.Jump(block->exit);
        return;
    }
    Fail(kind == StatementKind::For ? "Exit For outside For" : "Exit Do outside Do");
}

void ProcedureCompiler::LineIf(const StatementSyntax& statement) {
    CodeBuilder::Label skip = builder_.NewLabel();
    builder_.JumpIf(Condition(*statement.expressions[0]), false, skip);
    size_t depth = blocks_.size();
    Statements(statement.thenBody);
    CloseBlocks(depth, line_);
    if (statement.elseBody.empty()) {
        builder_.Place(skip);
        return;
    }
    CodeBuilder::Label end = builder_.NewLabel();
    builder_.Jump(end);
    builder_.Place(skip);
    Statements(statement.elseBody);
    CloseBlocks(depth, line_);
    builder_.Place(end);
}

void ProcedureCompiler::Jumps(const StatementSyntax& statement) {
    switch (statement.kind) {
    case StatementKind::GoTo: builder_.Jump(JumpTo(statement.labels[0])); return;
    case StatementKind::GoSub: builder_.GoSub(JumpTo(statement.labels[0])); return;
    case StatementKind::Return: builder_.Return(); return;
    case StatementKind::OnJump: {
        ExpressionNode selector = CheckValueOfKind(*statement.expressions[0], false, "On");
        std::vector<CodeBuilder::Label> targets;
        for (const std::string& label : statement.labels) targets.push_back(JumpTo(label));
        builder_.OnJump(std::move(selector), statement.flag, targets);
        return;
    }
    case StatementKind::OnError: {
        ErrorHandler handler = statement.onError == OnErrorForm::GoToLabel    ? ErrorHandler::Label
                               : statement.onError == OnErrorForm::ResumeNext ? ErrorHandler::ResumeNext
                                                                              : ErrorHandler::None;
        std::optional<CodeBuilder::Label> target;
        if (handler == ErrorHandler::Label) target = JumpTo(statement.labels[0]);
        builder_.OnError(handler, target);
        return;
    }
    case StatementKind::Resume: {
        std::optional<CodeBuilder::Label> target;
        if (statement.resume == ResumeForm::Label) target = JumpTo(statement.labels[0]);
        builder_.Resume(statement.resume, target);
        return;
    }
    default: return;
    }
}

}  // namespace vbhost::basic
