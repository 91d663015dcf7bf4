// Instructions that steer: jumps, For loops, Select Case, GoSub and Return, On ... GoTo, the
// error handler's statements, End and Stop.
#pragma once
#include <vector>

#include "vbhost/basic/arithmetic.h"
#include "vbhost/basic/code_builder.h"
#include "vbhost/basic/expression.h"
#include "vbhost/basic/instruction.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/syntax.h"
#include "vbhost/basic/value_nodes.h"

namespace vbhost::basic {

// An instruction that may go elsewhere than the next one; the checker fills in where.
class Jumping : public Instruction {
public:
    size_t target = 0;

protected:
    // A jump back is where a program loops: a stop request is looked at there.
    size_t JumpFrom(Frame& frame, size_t here) const {
        if (target <= here) frame.runtime.Poll();
        return target;
    }
};

class Jump : public Jumping {
public:
    size_t Execute(Frame& frame, size_t here) const override { return JumpFrom(frame, here); }
};

class JumpIf : public Jumping {
public:
    JumpIf(ExpressionNode condition, bool when) : condition_(std::move(condition)), when_(when) {}
    size_t Execute(Frame& frame, size_t here) const override {
        return IsTrue(*condition_, frame) == when_ ? JumpFrom(frame, here) : here + 1;
    }

private:
    ExpressionNode condition_;
    bool when_;
};

template <typename T>
bool PastEnd(const T& value, const T& end, const T& step) {
    bool upwards = arithmetic::Compare(step, T{}) >= 0;
    int order = arithmetic::Compare(value, end);
    return upwards ? order > 0 : order < 0;
}

// For counter = start To end [Step step]: the end and the step are taken once, into the frame's
// scratch slots; `target` is the statement after Next.
template <typename T>
class ForStart : public Jumping {
public:
    ForStart(ExpressionNode counter, ExpressionNode start, ExpressionNode end, ExpressionNode step, uint16_t scratch)
        : counter_(std::move(counter)),
          start_(std::move(start)),
          end_(std::move(end)),
          step_(std::move(step)),
          scratch_(scratch) {}
    size_t Execute(Frame& frame, size_t here) const override {
        T start = ValueOf<T>(*start_, frame);
        T end = ValueOf<T>(*end_, frame);
        T step = step_ ? ValueOf<T>(*step_, frame) : One();
        frame.scratch[scratch_] = end;
        frame.scratch[scratch_ + 1] = step;
        counter_->AsPlace()->StoreScalar(frame, start);
        return PastEnd(start, end, step) ? target : here + 1;
    }

private:
    static T One() {
        if constexpr (std::is_same_v<T, Currency>) return Currency{10000};
        else return T{1};
    }
    ExpressionNode counter_;
    ExpressionNode start_;
    ExpressionNode end_;
    ExpressionNode step_;
    uint16_t scratch_;
};

// Next: the counter moves by the step; `target` is the first statement of the body.
template <typename T>
class ForNext : public Jumping {
public:
    ForNext(ExpressionNode counter, uint16_t scratch) : node_(std::move(counter)), scratch_(scratch) {}
    size_t Execute(Frame& frame, size_t here) const override {
        const T& end = std::get<T>(frame.scratch[scratch_]);
        const T& step = std::get<T>(frame.scratch[scratch_ + 1]);
        T value = counter_.UpdateNumber<T>(frame, [&step](T counter) { return arithmetic::Add(counter, step); });
        return PastEnd(value, end, step) ? here + 1 : JumpFrom(frame, here);
    }

private:
    ExpressionNode node_;
    const Place& counter_ = *node_->AsPlace();
    uint16_t scratch_;
};

// For with a Variant counter: its start, end and step are numbers of any kind, and the counter
// moves by Variant addition.
class VariantForStart : public Jumping {
public:
    VariantForStart(ExpressionNode counter, ExpressionNode start, ExpressionNode end, ExpressionNode step,
                    uint16_t scratch)
        : counter_(std::move(counter)),
          start_(std::move(start)),
          end_(std::move(end)),
          step_(std::move(step)),
          scratch_(scratch) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode counter_;
    ExpressionNode start_;
    ExpressionNode end_;
    ExpressionNode step_;
    uint16_t scratch_;
};

class VariantForNext : public Jumping {
public:
    VariantForNext(ExpressionNode counter, uint16_t scratch) : counter_(std::move(counter)), scratch_(scratch) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode counter_;
    uint16_t scratch_;
};

// Select Case: the tested value, kept in a scratch slot for the Case statements.
class KeepValue : public Instruction {
public:
    KeepValue(ExpressionNode value, uint16_t scratch) : value_(std::move(value)), scratch_(scratch) {}
    size_t Execute(Frame& frame, size_t here) const override {
        frame.scratch[scratch_] = value_->Evaluate(frame);
        return here + 1;
    }

private:
    ExpressionNode value_;
    uint16_t scratch_;
};

// Case ...: on into the case's statements when a clause holds, else to `target`, the next Case.
// `variant`: the tested value is a Variant's.
class CaseTest : public Jumping {
public:
    CaseTest(uint16_t scratch, std::vector<CaseClause> clauses, bool variant, CompareMode mode)
        : scratch_(scratch), clauses_(std::move(clauses)), variant_(variant), mode_(mode) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    bool Holds(Operator comparison, const Scalar& value, const Expression& other, Frame& frame) const;
    uint16_t scratch_;
    std::vector<CaseClause> clauses_;
    bool variant_;
    CompareMode mode_;
};

// GoSubs open inside each other beyond this are error 28, Out of stack space.
constexpr size_t kMostOpenGoSubs = 4096;

inline void PushReturn(Frame& frame, size_t back) {
    if (frame.returns.size() >= kMostOpenGoSubs) Raise(ErrorNumber::kOutOfStackSpace);
    frame.returns.push_back(back);
}

class GoSub : public Jumping {
public:
    size_t Execute(Frame& frame, size_t here) const override {
        PushReturn(frame, here + 1);
        return JumpFrom(frame, here);
    }
};

class Return : public Instruction {
public:
    size_t Execute(Frame& frame, size_t here) const override;
};

// On n GoTo|GoSub: the nth label; on to the next statement for 0 or n beyond the list.
class OnJump : public Instruction {
public:
    OnJump(ExpressionNode selector, bool gosub) : selector_(std::move(selector)), gosub_(gosub) {}
    std::vector<size_t> targets;
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode selector_;
    bool gosub_;
};

class OnError : public Jumping {
public:
    explicit OnError(Frame::Handler handler) : handler_(handler) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    Frame::Handler handler_;
};

class Resume : public Jumping {
public:
    explicit Resume(ResumeForm form) : form_(form) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ResumeForm form_;
};

class RaiseError : public Instruction {
public:
    explicit RaiseError(ExpressionNode number) : number_(std::move(number)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode number_;
};

class EndProgram : public Instruction {
public:
    size_t Execute(Frame&, size_t) const override { throw EndOfProgram{}; }
};

class StopProgram : public Instruction {
public:
    size_t Execute(Frame&, size_t) const override;
};

}  // namespace vbhost::basic
