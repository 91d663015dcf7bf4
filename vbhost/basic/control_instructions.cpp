#include "vbhost/basic/control_instructions.h"

#include "vbhost/basic/operators.h"

namespace vbhost::basic {

namespace {
bool Holds(Operator comparison, const Scalar& value, const Scalar& other) {
    return ToInteger(ApplyBinary(comparison, value, other)) != 0;
}
}  // namespace

size_t CaseTest::Execute(Frame& frame, size_t here) const {
    const Scalar& value = frame.scratch[scratch_];
    for (const CaseClause& clause : clauses_) {
        Scalar first = clause.first->Evaluate(frame);
        bool holds = false;
        switch (clause.form) {
        case CaseForm::Value: holds = Holds(Operator::Equal, value, first); break;
        case CaseForm::Is: holds = Holds(clause.comparison, value, first); break;
        case CaseForm::Range:
            holds = Holds(Operator::GreaterOrEqual, value, first) &&
                    Holds(Operator::LessOrEqual, value, clause.second->Evaluate(frame));
            break;
        }
        if (holds) return here + 1;
    }
    return target;
}

size_t Return::Execute(Frame& frame, size_t) const {
    if (frame.returns.empty()) Raise(ErrorNumber::kReturnWithoutGoSub);
    size_t back = frame.returns.back();
    frame.returns.pop_back();
    return back;
}

size_t OnJump::Execute(Frame& frame, size_t here) const {
    int16_t choice = selector_->IntegerValue(frame);
    if (choice < 0 || choice > 255) Raise(ErrorNumber::kIllegalFunctionCall);
    if (choice == 0 || static_cast<size_t>(choice) > targets.size()) return here + 1;
    if (gosub_) PushReturn(frame, here + 1);
    frame.runtime.Poll();
    return targets[static_cast<size_t>(choice - 1)];
}

size_t OnError::Execute(Frame& frame, size_t here) const {
    frame.handler = handler_;
    frame.handlerTarget = target;
    frame.runtime.errorNumber = 0;
    return here + 1;
}

size_t Resume::Execute(Frame& frame, size_t) const {
    if (!frame.inHandler) Raise(ErrorNumber::kResumeWithoutError);
    frame.inHandler = false;
    frame.runtime.errorNumber = 0;
    frame.runtime.Poll();
    switch (form_) {
    case ResumeForm::Same: return frame.errorAt;
    case ResumeForm::Next: return frame.errorAt + 1;
    case ResumeForm::Label: return target;
    }
    return target;
}

size_t RaiseError::Execute(Frame& frame, size_t) const {
    int16_t number = number_->IntegerValue(frame);
    if (number < 1) Raise(ErrorNumber::kIllegalFunctionCall);
    Raise(number);
}

size_t StopProgram::Execute(Frame&, size_t) const {
    throw ProgramFault("Stop statement: a program run here cannot break into the development environment");
}

}  // namespace vbhost::basic
