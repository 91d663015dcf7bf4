#include "vbhost/basic/print_instructions.h"

#include "vbhost/basic/number_text.h"
#include "vbhost/basic/print_layout.h"
#include "vbhost/basic/runtime.h"

namespace vbhost::basic {

namespace {

constexpr std::string_view kFileLineEnd = "\r\n";

// A number prints with its sign's place before it and one blank after it.
std::string PrintedText(const Scalar& value) {
    if (KindOf(value) == ValueKind::String) return std::get<std::string>(value);
    return StrText(value) + " ";
}

}  // namespace

PrintList PrintStatement::Build(Frame& frame) const {
    PrintList list;
    for (const PrintItem& item : items_) {
        if (item.value) {
            switch (item.function) {
            case PrintFunction::Value:
                list.pieces.push_back({PrintPiece::Kind::Text, PrintedText(item.value->Evaluate(frame)), 0});
                break;
            case PrintFunction::Tab:
                list.pieces.push_back({PrintPiece::Kind::Column, "", item.value->IntegerValue(frame)});
                break;
            case PrintFunction::Spc:
                list.pieces.push_back({PrintPiece::Kind::Blanks, "", item.value->IntegerValue(frame)});
                break;
            }
        }
        if (item.after == PrintSpacing::Comma) list.pieces.push_back({PrintPiece::Kind::NextZone, "", 0});
    }
    list.endsLine = items_.empty() || items_.back().after == PrintSpacing::None;
    return list;
}

size_t PrintStatement::Execute(Frame& frame, size_t here) const {
    Runtime& runtime = frame.runtime;
    switch (target_) {
    case Target::Debug: {
        PrintList list = Build(frame);
        std::string text;
        LayOut(list, "\n", runtime.debugColumn, text);
        runtime.surroundings.DebugOutput(text);
        break;
    }
    case Target::Object: {
        ObjectName object = destination_->ObjectValue(frame);
        runtime.surroundings.Print(object, Build(frame));
        break;
    }
    case Target::File: {
        int16_t number = destination_->IntegerValue(frame);
        runtime.files.Column(number);  // a file open for output, before anything is evaluated
        PrintList list = Build(frame);
        std::string text;
        LayOut(list, kFileLineEnd, runtime.files.Column(number), text);
        runtime.files.Write(number, text);
        break;
    }
    }
    return here + 1;
}

size_t WriteStatement::Execute(Frame& frame, size_t here) const {
    int16_t number = number_->IntegerValue(frame);
    std::string text;
    for (size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) text += ',';
        Scalar value = values_[i]->Evaluate(frame);
        if (KindOf(value) == ValueKind::String) text += "\"" + std::get<std::string>(value) + "\"";
        else text += NumberText(value);
    }
    text += kFileLineEnd;
    frame.runtime.files.Write(number, text);
    frame.runtime.files.Column(number) = 0;
    return here + 1;
}

}  // namespace vbhost::basic
