#include "app/computer_strengths.h"

#include <QCoreApplication>

#include "search/expert_players.h"
#include "storage/data_folder.h"
#include "storage/strength_file.h"

namespace skat {

SeatStrengths readComputerStrengths(const std::string& dataFolder,
                                    const std::function<void(const std::function<QString()>&)>& tell) {
  const std::string path = withTrailingSlash(dataFolder) + kStrengthFile;
  const StrengthRead read = readStrengthFile(path);
  if (read.problem && tell)
    tell([path] {
      return QCoreApplication::translate("Skat",
                                         "The file %1, which keeps the computer players' strength, is damaged, so "
                                         "they play Standard. Choose their strength again under Bidding Rules.")
          .arg(QString::fromStdString(path));
    });
  return read.strengths;
}

namespace {

// Seat 4 is the human's in the program.
bool anyExpert(const SeatStrengths& strengths) {
  for (int seat = 1; seat < kHumanSeat; ++seat)
    if (strengths[static_cast<std::size_t>(seat)] == Strength::Expert) return true;
  return false;
}

}  // namespace

ComputerStrengths::ComputerStrengths(const SeatStrengths& strengths) : current_(strengths), chosen_(strengths) {
  apply();
}

ComputerStrengths::~ComputerStrengths() = default;

void ComputerStrengths::attach(ExpertPlayers*& driverExpert) {
  driverExpert_ = &driverExpert;
  driverExpert = expert_.get();
}

void ComputerStrengths::dealt() {
  if (chosen_ == current_) return;
  current_ = chosen_;
  apply();
}

void ComputerStrengths::apply() {
  // The driver asks its Expert players afresh at every decision and holds no
  // reference between them, so the old ones may go between two deals.
  if (anyExpert(current_))
    expert_ = std::make_unique<ExpertPlayers>(current_, SearchSettings{});
  else
    expert_.reset();
  if (driverExpert_ != nullptr) *driverExpert_ = expert_.get();
}

}  // namespace skat
