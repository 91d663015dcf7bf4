#include "vudazo/frame/data_segment.h"

#include "vudazo/frame/control_records.h"

namespace vudazo {

namespace {

constexpr WORD kDaysInMonthTable[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};
constexpr WORD kDaysBeforeMonthTable[2][12] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

void PutWord(std::vector<BYTE>& image, WORD offset, WORD value) {
    image[offset] = static_cast<BYTE>(value);
    image[offset + 1] = static_cast<BYTE>(value >> 8);
}

void PutTable(std::vector<BYTE>& image, WORD offset, const WORD (&table)[2][12]) {
    for (int kind = 0; kind < 2; ++kind)
        for (int month = 0; month < 12; ++month)
            PutWord(image, static_cast<WORD>(offset + 2 * (12 * kind + month)), table[kind][month]);
}

}  // namespace

std::vector<BYTE> DataSegmentImage() {
    std::vector<BYTE> image(DataSegment::kControlModels, 0);
    for (WORD number = 0; number < 3; ++number)
        PutWord(image, static_cast<WORD>(DataSegment::kVersionNumbers + 2 * number), 1);
    PutTable(image, DataSegment::kDaysInMonth, kDaysInMonthTable);
    PutTable(image, DataSegment::kDaysBeforeMonth, kDaysBeforeMonthTable);
    std::vector<BYTE> records = ControlRecordsImage();
    image.insert(image.end(), records.begin(), records.end());
    return image;
}

}  // namespace vudazo
