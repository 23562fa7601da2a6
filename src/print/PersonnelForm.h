#pragma once

#include <string>
#include <vector>

#include "FormSurface.h"
#include "state/Record.h"

namespace halvard::print {

// The four text styles of the form, all in "Helvetica".
enum class TextStyle {
  Header,  // bold 12 point: section headers and the title line
  Label,   // plain 7 point: box labels and the notice
  Value,   // italic 11 point: values
  Skill,   // italic 9 point: the skills
};

Font FontOf(TextStyle style);

// What the form shows of one character: the header texts, the flags as "Yes" or "No", the
// amounts as "Cr" and the number or empty, and the four lists in ascending text order.
struct FormValues {
  std::string date;
  std::string name;
  std::string nobleTitle;
  std::string upp;
  std::string age;
  std::string techLevel;
  std::string rank;
  std::string academy;
  std::string college;
  std::string honors;
  std::string rotc;
  std::string service;
  std::string branch;
  std::string terms;
  std::string retired;
  std::string retirementPay;
  std::string cash;
  std::vector<std::string> specialAssignments;
  std::vector<std::string> awards;
  std::vector<std::string> skills;
  std::vector<std::string> benefits;
};

// Reads the form's values from the header fields, the store and its lists. The date of
// preparation is the creation date of the character file opened last, or else `today` (the
// platform's short date text). A store failure shows the database error message and the form
// gets that value's neutral text.
FormValues ReadFormValues(state::Record& record, const std::string& today);

// One thing drawn on the form: a box outlined with a pen of `pen` points, or a text whose
// baseline starts at `at` and which has `room` points to the right of it (0: no limit).
struct FormElement {
  enum class Kind { Box, Text };
  Kind kind = Kind::Box;
  Box box;
  double pen = 0;
  Point at;
  TextStyle style = TextStyle::Label;
  std::string text;
  double room = 0;
};

// The least size a value is drawn in to fit its box, in points: still easily read.
inline constexpr double kLeastValueSize = 6;

// The form of the values in drawing order: the outer frame, each box followed by its label, the
// title line and the notice, then the values (fields 1 to 16, the special assignments, the
// awards, the skills, the cash, the material benefits). Empty values are left out. The last
// column of each list runs down as far as the list needs.
std::vector<FormElement> LayOutForm(const FormValues& values);

// The extent of everything the form draws from the page's origin, its thick frame and notice
// included, in points.
inline constexpr double kFormWidth = 420;
inline constexpr double kFormHeight = 566;

// The factor that fits the form on a printable area of that size: 1 when it fits, smaller when
// the area is smaller than the form (the form is shrunk, never cut).
double FitScale(double pageWidth, double pageHeight);

// Draws the form on the surface: the whole page filled white, then the elements in order in
// black, each pen and font set only when it changes, everything scaled by FitScale. A text
// wider than its room is drawn smaller, down to kLeastValueSize, and if it is still too wide,
// cut to fit with "…" after it, so it never runs over its neighbours.
void DrawForm(const std::vector<FormElement>& form, FormSurface& surface);

}  // namespace halvard::print
