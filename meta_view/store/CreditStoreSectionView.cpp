/*
 * Builds one store section: it sets the title, then makes a card from the template for each
 * buyable that has a price and keeps the cards in list order. Each card is set up before it joins
 * the list.
 */
#include "meta_view/store/CreditStoreSectionView.hpp"

#include <cctype>
#include <stdexcept>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "meta_view/store/StoreText.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::Store {

void CreditStoreSectionView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("sectionNameText", sectionNameText_);
  fields.Read("gridContent", gridContent_);
  fields.Read("creditStoreCardPrefab", creditStoreCardPrefab_);
}

std::string CreditStoreSectionView::SectionNameKey(const std::string& sectionName) {
  std::string key = SectionKeyPrefix;
  // The cast matters because tolower is undefined for negative char values, which bytes outside
  // ASCII can have. Punctuation and digits stay as they are.
  for (char c : sectionName) key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

void CreditStoreSectionView::Setup(const std::string& sectionName, const BuyableList& buyables) {
  if (sectionNameText_) sectionNameText_->SetText(StoreText(SectionNameKey(sectionName), sectionName));
  InstantiateBuyables(buyables);
}

// Adds to the cards already there, so a second call does not replace the first one's.
void CreditStoreSectionView::InstantiateBuyables(const BuyableList& buyables) {
  for (const auto& buyable : buyables) {
    if (!buyable) continue;
    if (buyable->Price().empty()) {
      if (auto logger = ServiceLocator::GameServices::GetService<BrannicGames::ILogger>())
        logger->LogWarning(CreditStoreCardView::LogTag, "The buyable " + buyable->Id() + " has no price and is not shown");
      continue;
    }
    // Tested inside the loop, so a section with nothing to show needs no template.
    if (!creditStoreCardPrefab_) throw std::logic_error("The store section '" + name() + "' has no card template");
    Engine::GameObject* made = creditStoreCardPrefab_->Instantiate(gridContent_.Get());
    auto* card = made->GetComponentInChildren<CreditStoreCardView>(true);
    if (!card) throw std::logic_error("The store card template has no CreditStoreCardView");
    // The checks above already meet Setup's demand for a buyable with a price.
    card->Setup(buyable, false, false);
    cards_.emplace_back(card);
  }
}

}  // namespace Vantorel::View::Store
