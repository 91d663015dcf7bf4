// The file statements: Open, Close, Input #, Line Input #, Get, Put, Seek and Name.
#pragma once
#include <vector>

#include "vbhost/basic/expression.h"
#include "vbhost/basic/instruction.h"
#include "vbhost/basic/syntax.h"

namespace vbhost::basic {

class OpenFileStatement : public Instruction {
public:
    OpenFileStatement(ExpressionNode path, OpenMode mode, int access, int sharing, ExpressionNode number,
                      ExpressionNode recordLength)
        : path_(std::move(path)),
          mode_(mode),
          access_(access),
          sharing_(sharing),
          number_(std::move(number)),
          recordLength_(std::move(recordLength)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode path_;
    OpenMode mode_;
    int access_;
    int sharing_;
    ExpressionNode number_;
    ExpressionNode recordLength_;  // none: 128
};

// Close: the files named, or all.
class CloseFiles : public Instruction {
public:
    explicit CloseFiles(std::vector<ExpressionNode> numbers) : numbers_(std::move(numbers)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    std::vector<ExpressionNode> numbers_;
};

class InputFields : public Instruction {
public:
    InputFields(ExpressionNode number, std::vector<ExpressionNode> targets)
        : number_(std::move(number)), targets_(std::move(targets)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode number_;
    std::vector<ExpressionNode> targets_;
};

class LineInput : public Instruction {
public:
    LineInput(ExpressionNode number, ExpressionNode target) : number_(std::move(number)), target_(std::move(target)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode number_;
    ExpressionNode target_;
};

// Get and Put move a variable's own bytes; a String in a Random file goes with its length word.
class GetPut : public Instruction {
public:
    GetPut(bool put, ExpressionNode number, ExpressionNode position, ExpressionNode variable)
        : put_(put), number_(std::move(number)), position_(std::move(position)), variable_(std::move(variable)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    void Get(Frame& frame, int16_t number, std::optional<int32_t> position) const;
    void Put(Frame& frame, int16_t number, std::optional<int32_t> position) const;
    bool put_;
    ExpressionNode number_;
    ExpressionNode position_;  // none: where the last one ended
    ExpressionNode variable_;
};

class SeekFile : public Instruction {
public:
    SeekFile(ExpressionNode number, ExpressionNode position)
        : number_(std::move(number)), position_(std::move(position)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode number_;
    ExpressionNode position_;
};

class RenameFile : public Instruction {
public:
    RenameFile(ExpressionNode from, ExpressionNode to) : from_(std::move(from)), to_(std::move(to)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode from_;
    ExpressionNode to_;
};

}  // namespace vbhost::basic
