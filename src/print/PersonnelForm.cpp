/*
 * Turns one character's record into a printed personnel form in three stages. ReadFormValues
 * collects the header texts, flags, amounts and sorted lists into FormValues. LayOutForm places
 * them, together with the fixed boxes and labels, into a flat list of FormElements measured in
 * form points. DrawForm replays that list on a FormSurface, scaling everything by FitScale. Layout
 * never measures text, so fitting a value to its room happens only while drawing, where the
 * surface can measure widths in the current font.
 */
#include "PersonnelForm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::print {

namespace {

// The one family FontOf gives all four text styles.
constexpr std::string_view kFamily = "Helvetica";

// The frame, then every box with its label, in drawing order.
struct LabelledBox {
  Box box;
  std::string_view label;
  TextStyle style;
  // The baseline start of the label, a few points inside the box's top-left corner: "2. Name" sits
  // at (65, 90) in a box whose top is 83.
  Point at;
};

// Left, top, width, height: the frame spans x 60 to 413 and y 60 to 520, enclosing every box in
// kBoxes, and is drawn with the thicker pen.
constexpr Box kFrame{60, 60, 353, 460};
constexpr double kFramePen = 4;
constexpr double kBoxPen = 1;

// The boxes tile each row across the frame's width of 353; the row at y 83 is 137 + 82 + 58 + 38 +
// 38 = 353 wide.
constexpr LabelledBox kBoxes[] = {
    {{60, 60, 277, 23}, "PERSONAL DATA AND HISTORY", TextStyle::Header, {68, 77}},
    {{337, 60, 76, 23}, "1. Date of Preparation", TextStyle::Label, {339, 70}},
    {{60, 83, 137, 23}, "2. Name", TextStyle::Label, {65, 90}},
    {{197, 83, 82, 23}, "3. Noble Title", TextStyle::Label, {199, 90}},
    {{279, 83, 58, 23}, "4. UPP", TextStyle::Label, {281, 90}},
    {{337, 83, 38, 23}, "5. Age", TextStyle::Label, {339, 90}},
    {{375, 83, 38, 23}, "6. TL", TextStyle::Label, {377, 90}},
    {{60, 106, 353, 23}, "SERVICE HISTORY", TextStyle::Header, {68, 122}},
    {{60, 129, 137, 23}, "7. Final Rank", TextStyle::Label, {65, 136}},
    {{197, 129, 65, 23}, "8. Academy Grad?", TextStyle::Label, {199, 136}},
    {{262, 129, 65, 23}, "9. College Grad?", TextStyle::Label, {264, 136}},
    {{327, 129, 43, 23}, "10. Honors?", TextStyle::Label, {329, 136}},
    {{370, 129, 43, 23}, "11. ROTC?", TextStyle::Label, {372, 136}},
    {{60, 152, 65, 23}, "12. Service", TextStyle::Label, {65, 159}},
    {{125, 152, 72, 23}, "13. Branch", TextStyle::Label, {127, 159}},
    {{197, 152, 65, 23}, "14. Terms Served", TextStyle::Label, {199, 159}},
    {{262, 152, 65, 23}, "15. Retired?", TextStyle::Label, {264, 159}},
    {{327, 152, 86, 23}, "16. Retirement Pay", TextStyle::Label, {329, 159}},
    {{60, 175, 353, 69}, "17. Special Assignments", TextStyle::Label, {65, 182}},
    {{60, 244, 353, 69}, "18. Awards and Decorations", TextStyle::Label, {65, 251}},
    {{60, 313, 353, 115}, "19. Skills", TextStyle::Label, {65, 320}},
    {{60, 428, 267, 23}, "INVENTORY", TextStyle::Header, {68, 444}},
    {{326, 428, 86, 23}, "20. Cash", TextStyle::Label, {328, 435}},
    {{60, 451, 353, 69}, "21. Material Benefits", TextStyle::Label, {65, 458}},
};

// The two notice lines, drawn in the Label style under the title line at y 552 and 560.
constexpr std::string_view kNotice[] = {
    "Prepared with Halvard, a character generator. Halvard \xC2\xA9 the Halvard authors.",
    "The game and its military rules \xC2\xA9 their publishers and rights holders. An unofficial "
    "aid "
    "to play.",
};

// A list's columns: where its first entry goes, how many rows each column but the last holds,
// the left edge of each column and the distance between rows.
struct ListColumns {
  Point first;
  // Unused for the last column, which takes every entry left over.
  std::size_t rowsPerColumn;
  std::vector<double> lefts;
  double rowHeight;
};

// Four rows 13 apart from y 193 give rows at 193, 206, 219 and 232, all inside the box from 175 to
// 244; the fifth entry starts the column at x 225.
const ListColumns kSpecialAssignmentColumns{{75, 193}, 4, {75, 225}, 13};
const ListColumns kAwardColumns{{75, 262}, 3, {75, 225}, 13};
// Nine rows 11 apart run from y 331 to 419, inside the skills box from 313 to 428. Entry index 19
// goes to column min(19 / 9, 2) = 2, row 19 - 18 = 1.
const ListColumns kSkillColumns{{75, 331}, 9, {75, 185, 295}, 11};
const ListColumns kBenefitColumns{{75, 469}, 4, {75, 225}, 13};

// Ascending text order ignoring letter case, as every name is compared.
std::vector<std::string> Sorted(std::vector<std::string> entries) {
  store::SortNames(entries);
  return entries;
}

// "Cr" before the decimal amount, so 5000 gives "Cr5000". Zero or a negative amount gives empty
// text, which AddText leaves out, so the field stays blank.
std::string Credits(int amount) {
  return amount > 0 ? "Cr" + store::Decimal(amount) : std::string();
}

// The gap kept between a value and the right edge of its box or column.
constexpr double kGap = 3;

// Empty text adds no element. The room runs from the text's start to the right edge less kGap: a
// name at x 72 in a box ending at 197 gets 197 - 3 - 72 = 122. With no right edge (labels, title,
// notice) the room is 0, meaning no limit.
void AddText(std::vector<FormElement>& form, std::string text, Point at, TextStyle style,
             double right = 0) {
  if (text.empty()) return;
  FormElement e;
  e.kind = FormElement::Kind::Text;
  e.at = at;
  e.style = style;
  e.text = std::move(text);
  e.room = right > 0 ? right - kGap - at.x : 0;
  form.push_back(std::move(e));
}

void AddBox(std::vector<FormElement>& form, Box box, double pen) {
  FormElement e;
  e.kind = FormElement::Kind::Box;
  e.box = box;
  e.pen = pen;
  form.push_back(std::move(e));
}

// The right edge of the lists' boxes.
constexpr double kListRight = 413;

void AddList(std::vector<FormElement>& form, const std::vector<std::string>& entries,
             const ListColumns& columns, TextStyle style) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Capping the column at the last one makes every entry beyond the full columns continue down
    // the last column.
    const std::size_t column = std::min(i / columns.rowsPerColumn, columns.lefts.size() - 1);
    const std::size_t row = i - column * columns.rowsPerColumn;
    // Each column is bounded by the next column's left edge; award column 0 gets room 225 - 3 - 75
    // = 147.
    const double right = column + 1 < columns.lefts.size() ? columns.lefts[column + 1] : kListRight;
    AddText(form, entries[i],
            {columns.lefts[column], columns.first.y + columns.rowHeight * static_cast<double>(row)},
            style, right);
  }
}

// The longest start of the text that, followed by "…", is at most `room` wide in the
// surface's current font; "…" alone when no start is.
std::string CutToFit(FormSurface& surface, const std::string& text, double room) {
  // A byte whose top two bits are 10 continues a UTF-8 character, so a character ends before every
  // other byte and at the end of the text. For "a" followed by a two-byte character, ends is {1,
  // 3}.
  std::vector<std::size_t> ends;  // the byte after each character
  for (std::size_t at = 1; at <= text.size(); ++at) {
    if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      ends.push_back(at);
    }
  }
  static const std::string kEllipsis = "\u2026";
  std::size_t fits = 0;  // characters known to fit
  std::size_t over = ends.size();
  // Binary search on the number of characters kept. fits characters plus "…" are known to fit (0
  // is assumed to), and over characters are known not to; the search assumes the width grows with
  // the length. With 10 characters it tries 5, then 2 or 7, and so on.
  while (fits + 1 < over) {
    const std::size_t mid = (fits + over) / 2;
    if (surface.TextWidth(text.substr(0, ends[mid - 1]) + kEllipsis) <= room) {
      fits = mid;
    } else {
      over = mid;
    }
  }
  // When not even one character fits, only "…" is returned, even if "…" itself is wider than the
  // room.
  return (fits == 0 ? std::string() : text.substr(0, ends[fits - 1])) + kEllipsis;
}

}  // namespace

Font FontOf(TextStyle style) {
  switch (style) {
    case TextStyle::Header:
      return {kFamily, 12, true, false};
    case TextStyle::Label:
      return {kFamily, 7, false, false};
    case TextStyle::Value:
      return {kFamily, 11, false, true};
    case TextStyle::Skill:
      return {kFamily, 9, false, true};
  }
  // Reached only for a value outside the four enumerators; it falls back to the Label font.
  return {kFamily, 7, false, false};
}

FormValues ReadFormValues(state::Record& record, const std::string& today) {
  const state::HeaderFields& h = record.header;
  store::CharacterStore& s = record.store;
  FormValues v;
  // An empty creation date falls back to the `today` text passed in.
  v.date = record.work.creation_date.empty() ? today : record.work.creation_date;
  v.name = h.NameText;
  v.nobleTitle = h.NobilityText;
  // Upp holds one text per characteristic; the texts are joined with no separator.
  for (const std::string& digit : h.Upp) v.upp += digit;
  v.age = h.AgeText;
  v.techLevel = store::Decimal(h.HomeTL);
  v.rank = h.RankText;
  v.academy = store::YesNo(GetFlag(s, "Academy"));
  v.college = store::YesNo(GetFlag(s, "College"));
  v.honors = store::YesNo(GetFlag(s, "Honors"));
  v.rotc = store::YesNo(GetFlag(s, "ROTC"));
  v.service = h.ServiceText;
  v.branch = h.ArmText;
  v.terms = h.TermText;
  v.retired = store::YesNo(GetFlag(s, "Retired"));
  v.retirementPay = Credits(GetCharacteristic(s, "Pension"));
  v.specialAssignments = Sorted(state::GetSAs(record));
  v.awards = Sorted(state::GetDecorations(record));
  // The skills as the skills list reads them: the name cut to 24 characters, "-", the level.
  v.skills = Sorted(s.ReadAll(store::kSkillsList, 24));
  v.cash = Credits(GetCharacteristic(s, "Cash"));
  v.benefits = Sorted(state::GetBenefits(record));
  return v;
}

// Every element is in unscaled form points; DrawForm applies the scale.
std::vector<FormElement> LayOutForm(const FormValues& v) {
  std::vector<FormElement> form;
  AddBox(form, kFrame, kFramePen);
  for (const LabelledBox& b : kBoxes) {
    AddBox(form, b.box, kBoxPen);
    // Labels are added with no right edge, so they are never shrunk or cut.
    AddText(form, std::string(b.label), b.at, b.style);
  }
  // The title line sits at y 532, below the frame's bottom at 520. The notice at 552 and 560 stays
  // within kFormHeight.
  AddText(form, "VAS Form 2-Halvard", {60, 532}, TextStyle::Header);
  AddText(form, "Personal Data and History", {264, 532}, TextStyle::Header);
  AddText(form, std::string(kNotice[0]), {60, 552}, TextStyle::Label);
  AddText(form, std::string(kNotice[1]), {60, 560}, TextStyle::Label);

  // Each value with the right edge of its box.
  const struct {
    const std::string& text;
    Point at;
    double right;
  } singles[] = {
      {v.date, {346, 80}, 413},        {v.name, {72, 101}, 197},
      {v.nobleTitle, {206, 101}, 279}, {v.upp, {288, 101}, 337},
      {v.age, {346, 101}, 375},        {v.techLevel, {384, 101}, 413},
      {v.rank, {72, 147}, 197},        {v.academy, {205, 147}, 262},
      {v.college, {271, 147}, 327},    {v.honors, {339, 147}, 370},
      {v.rotc, {382, 147}, 413},       {v.service, {75, 170}, 125},
      {v.branch, {137, 170}, 197},     {v.terms, {210, 170}, 262},
      {v.retired, {274, 170}, 327},    {v.retirementPay, {339, 170}, 413},
  };
  for (const auto& single : singles) {
    AddText(form, single.text, single.at, TextStyle::Value, single.right);
  }
  AddList(form, v.specialAssignments, kSpecialAssignmentColumns, TextStyle::Value);
  AddList(form, v.awards, kAwardColumns, TextStyle::Value);
  AddList(form, v.skills, kSkillColumns, TextStyle::Skill);
  // The right edge 412 is the Cash box's own edge (326 + 86).
  AddText(form, v.cash, {339, 446}, TextStyle::Value, 412);
  AddList(form, v.benefits, kBenefitColumns, TextStyle::Value);
  return form;
}

// Never above 1, so the form is shrunk and never enlarged. A 400 by 600 area gives min(1, 400 /
// 420, 600 / 566), about 0.952.
double FitScale(double pageWidth, double pageHeight) {
  return std::min({1.0, pageWidth / kFormWidth, pageHeight / kFormHeight});
}

void DrawForm(const std::vector<FormElement>& form, FormSurface& surface) {
  const double width = surface.PageWidth();
  const double height = surface.PageHeight();
  const double k = FitScale(width, height);
  surface.SetColor(kWhite);
  surface.FillRect({0, 0, width, height});
  surface.SetColor(kBlack);

  // Starting at -1 and with no font set, the first box and the first text always set their pen and
  // font.
  double pen = -1;
  bool fontSet = false;
  TextStyle style = TextStyle::Label;
  for (const FormElement& e : form) {
    if (e.kind == FormElement::Kind::Box) {
      // Pens are compared unscaled and scaled only when set.
      if (e.pen != pen) {
        pen = e.pen;
        surface.SetPen(pen * k);
      }
      surface.DrawRect({e.box.left * k, e.box.top * k, e.box.width * k, e.box.height * k});
    } else {
      if (!fontSet || e.style != style) {
        fontSet = true;
        style = e.style;
        Font font = FontOf(style);
        font.size *= k;
        surface.SetFont(font);
      }
      const double room = e.room * k;
      // A room of 0 skips measuring. The width then counts as 0 and passes the test below, so an
      // unlimited text is always drawn as it is.
      const double textWidth = room > 0 ? surface.TextWidth(e.text) : 0;
      if (textWidth <= room) {
        surface.DrawText(e.text, {e.at.x * k, e.at.y * k});
        continue;
      }
      // Smaller, as far as the least size; widths grow in step with the size.
      Font font = FontOf(style);
      const double least = std::min(kLeastValueSize, font.size);
      font.size = std::max(least, std::floor(font.size * room / textWidth * 10) / 10) * k;
      surface.SetFont(font);
      std::string text = e.text;
      // Cut only if the text is still too wide at the reduced size.
      if (surface.TextWidth(text) > room) text = CutToFit(surface, text, room);
      surface.DrawText(text, {e.at.x * k, e.at.y * k});
      // The surface now holds the reduced font, so the next text must set its style's normal font
      // again.
      fontSet = false;
    }
  }
}

}  // namespace halvard::print
