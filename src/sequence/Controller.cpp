#include "Controller.h"

#include <algorithm>

#include "charfile/FileModule.h"
#include "store/Characteristics.h"

namespace halvard::sequence {

void Controller::ResetData() {
  record_.ResetRecord();
  window_.servicePageVisible = false;
  ShowPage(kServicePage);
}

void Controller::UPPButton_Action() {
  ResetData();
  store::RollCharacteristics(record_);
  ShowPage(kServicePage);
  window_.servicePageVisible = true;
}

void Controller::SexRadioButton_Action(int index) {
  record_.header.Sex = index == 1 ? 1 : 0;
  store::SetNobility(record_, record_.header.SexText());
}

bool Controller::HomeTLPopupMenu_Change(int level) {
  const auto& levels = store::HeaderFields::kHomeTechLevels;
  if (std::find(levels.begin(), levels.end(), level) == levels.end()) return false;
  record_.header.HomeTL = level;
  return true;
}

void Controller::NameText_Change(std::string text) {
  record_.header.NameText = std::move(text);
}

void Controller::ShowPage(int page) {
  window_.page = page;
}

void Controller::FileSaveMenuItem_Action(charfile::FileDialogs& dialogs,
                                         const store::Today& today) {
  charfile::SaveCommand(record_, dialogs, today);
}

void Controller::FileOpenMenuItem_Action(charfile::FileDialogs& dialogs) {
  charfile::OpenCommand(record_, dialogs, [this] { ResetForOpenedFile(); });
}

void Controller::OpenDocument(const std::string& path) {
  charfile::DoOpen(record_, path, [this] { ResetForOpenedFile(); });
}

void Controller::ResetForOpenedFile() {
  ResetData();
  window_.servicePageVisible = true;
  ShowPage(kFinalPage);
}

}  // namespace halvard::sequence
