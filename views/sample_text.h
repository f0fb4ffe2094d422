// How the views write a sample's time stamp.
#pragma once

#include <string>

#include "recordings/model.h"

namespace views {

// "2012/05/03": the year byte as "20%02d".
std::string LongDate(const recordings::SampleRecord& s);
// "12/05/03": the year byte as "%02d".
std::string ShortDate(const recordings::SampleRecord& s);
// "13:05:09".
std::string TimeOfDay(const recordings::SampleRecord& s);

// The patient's name, in UTF-8 as the canvas takes it.
std::string PatientName(const recordings::PatientRecord& p);
// "female" for a gender other than 0, else "male".
std::string GenderText(const recordings::PatientRecord& p);

// One of the program's own texts by its string ID ("" when missing).
std::string Text(int id);

}  // namespace views
