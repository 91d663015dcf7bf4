#include "vbhost/basic/control_instructions.h"

#include "vbhost/basic/operators.h"
#include "vbhost/basic/variant_operators.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

bool CaseTest::Holds(Operator comparison, const Scalar& value, const Expression& other, Frame& frame) const {
    Scalar given = other.Evaluate(frame);
    if (!variant_ && other.kind() != ValueKind::Variant)
        return ToInteger(ApplyBinary(comparison, value, given, mode_)) != 0;
    Scalar result =
        VariantBinary(comparison, {value, variant_}, {std::move(given), other.kind() == ValueKind::Variant}, mode_);
    return VariantTruth(result);
}

size_t CaseTest::Execute(Frame& frame, size_t here) const {
    const Scalar& value = frame.scratch[scratch_];
    for (const CaseClause& clause : clauses_) {
        bool holds = false;
        switch (clause.form) {
        case CaseForm::Value: holds = Holds(Operator::Equal, value, *clause.first, frame); break;
        case CaseForm::Is: holds = Holds(clause.comparison, value, *clause.first, frame); break;
        case CaseForm::Range:
            holds = Holds(Operator::GreaterOrEqual, value, *clause.first, frame) &&
                    Holds(Operator::LessOrEqual, value, *clause.second, frame);
            break;
        }
        if (holds) return here + 1;
    }
    return target;
}

namespace {

Scalar Number(const Expression& value, Frame& frame) { return NumericOfVariant(value.Evaluate(frame)); }

bool VariantPastEnd(const Scalar& value, const Scalar& end, const Scalar& step) {
    bool upwards = VariantTruth(VariantBinary(Operator::GreaterOrEqual, {step}, {Scalar{int16_t{0}}}));
    return VariantTruth(VariantBinary(upwards ? Operator::Greater : Operator::Less, {value}, {end}));
}

}  // namespace

size_t VariantForStart::Execute(Frame& frame, size_t here) const {
    Scalar start = Number(*start_, frame);
    Scalar end = Number(*end_, frame);
    Scalar step = step_ ? Number(*step_, frame) : Scalar{int16_t{1}};
    frame.scratch[scratch_] = end;
    frame.scratch[scratch_ + 1] = step;
    counter_->AsPlace()->StoreScalar(frame, start);
    return VariantPastEnd(start, end, step) ? target : here + 1;
}

size_t VariantForNext::Execute(Frame& frame, size_t here) const {
    const Scalar& end = frame.scratch[scratch_];
    const Scalar& step = frame.scratch[scratch_ + 1];
    const Place& counter = *counter_->AsPlace();
    Scalar value = VariantBinary(Operator::Add, {counter.Evaluate(frame)}, {step});
    counter.StoreScalar(frame, value);
    return VariantPastEnd(value, end, step) ? here + 1 : JumpFrom(frame, here);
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
