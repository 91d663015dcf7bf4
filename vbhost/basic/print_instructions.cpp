#include "vbhost/basic/print_instructions.h"

#include <cmath>

#include "vbhost/basic/format_picture.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/print_layout.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

namespace {

constexpr std::string_view kFileLineEnd = "\r\n";

// A number prints with its sign's place before it and one blank after it.
std::string PrintedText(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::String: return std::get<std::string>(value);
    case ValueKind::Empty: return "";
    case ValueKind::Null: return "Null";
    case ValueKind::Date: return VariantToText(value);
    default: return StrText(value) + " ";
    }
}

// Write #: texts in quotes, a date as #yyyy-mm-dd hh:mm:ss#, Null as #NULL#, Empty as nothing.
std::string WrittenText(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::String: return "\"" + std::get<std::string>(value) + "\"";
    case ValueKind::Empty: return "";
    case ValueKind::Null: return "#NULL#";
    case ValueKind::Date: {
        double serial = std::get<Date>(value).serial;
        bool day = serial != std::trunc(serial) ? std::trunc(serial) != 0 : true;
        std::string picture = day ? "yyyy-mm-dd" : "";
        if (serial != std::trunc(serial)) picture += day ? " hh:mm:ss" : "hh:mm:ss";
        return "#" + FormatDouble(serial, picture) + "#";
    }
    default: return NumberText(value);
    }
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
        text += WrittenText(values_[i]->Evaluate(frame));
    }
    text += kFileLineEnd;
    frame.runtime.files.Write(number, text);
    frame.runtime.files.Column(number) = 0;
    return here + 1;
}

}  // namespace vbhost::basic
