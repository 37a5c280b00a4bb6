#pragma once

#include "economy/credits/CreditAmount.hpp"
#include "meta_view/credits/CreditSpriteView.hpp"
#include "presentation/views/common/TextView.hpp"

namespace Vantorel::View::Credits {

// A credit's icon with a fixed amount ("N0"); the amount does not follow any balance.
//   {"$type": "CreditAmountView", "creditSpriteView": {"$id": 4}, "creditTextView": {"$id": 5}}
class CreditAmountView : public ::Vantorel::View::Common::View<BrannicGames::CreditAmount> {
 public:
  using ::Vantorel::View::Common::View<BrannicGames::CreditAmount>::Setup;
  void Setup(BrannicGames::CreditAmount creditAmount) override;
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;

 private:
  Engine::Ref<CreditSpriteView> creditSpriteView_;
  Engine::Ref<::Vantorel::View::Common::BasicTextView> creditTextView_;
};

}  // namespace Vantorel::View::Credits
