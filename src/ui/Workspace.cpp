#include "Workspace.h"

#include "RollDialog.h"
#include "career/CascadeSkills.h"

namespace halvard::ui {

Workspace::Workspace(const store::DatabaseLocations& locations, store::Dice& dice)
    : dice_(dice),
      record_(locations.chardbFile, locations.staticdbFile, messages_, dice_, choices_),
      controller_(record_),
      window_(std::make_unique<MainWindow>(record_, controller_)) {
  // A run that did not end normally (killed, crashed, a power cut) may have left a character in
  // the store; the window starts with none, so the store does too.
  record_.store.ResetRows();
  messages_.Attach(window_.get());
  choices_.Attach(
      window_.get(),
      [this](const std::string& name) { return career::GetSkillDescription(record_, name); },
      [this](const std::string& name) { return career::GetWeaponDescription(record_, name); },
      [this] { window_->Render(); });
  dice_.SetAsk([this](const store::RollRequest& request) {
    // The window shows the step so far (the rolls before this one among them) behind the dialog.
    window_->Render();
    RollDialog dialog(request, window_.get());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
    return dialog.Faces();
  });
}

Workspace::~Workspace() = default;

}  // namespace halvard::ui
