#include "game/endings/screens/MessageInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {

void MessageInfo::NewMessageGenerate(std::string_view message) { Show(message, true); }

void MessageInfo::ContinuousMessageGenerate(std::string_view message) { Show(message, false); }

void MessageInfo::Show(std::string_view message, bool withSpeaker) const {
  const engine::Node& bubble = GetNode();
  SetPartText(bubble, kMessageText, message);
  SetPartActive(bubble, kNameProfileObj, withSpeaker);
  SetPartActive(bubble, kNameText, withSpeaker);
}

engine::Node& MakeMessageInfo(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                              std::string_view speakerName, std::string profileSprite) {
  using engine::RectTransform;
  constexpr engine::Color kBubble{255, 255, 255};
  constexpr float kPictureSide = 90;
  constexpr float kBubbleLeft = kPictureSide + 20;
  engine::Node& root = parent.AddChild(std::move(name));
  root.rect = rect;
  engine::Node& picture =
      engine::MakeImage(root, std::string(MessageInfo::kNameProfileObj),
                        RectTransform::At(0, 0, kPictureSide, kPictureSide), std::move(profileSprite));
  picture.GetComponent<engine::Image>()->raycastTarget = false;
  engine::MakeLabel(root, std::string(MessageInfo::kNameText), RectTransform::At(kBubbleLeft, 0, 400, 34),
                    speakerName, kLineSmallTextSize + 4, kLineTextColor);
  // The bubble fills the rest of the line below the name; a read-only bubble stops no press or drag.
  engine::Node& bubble =
      engine::MakePanel(root, "Bubble", RectTransform::Fill(kBubbleLeft, 40, 0, 0), kBubble);
  bubble.GetComponent<engine::Image>()->raycastTarget = false;
  engine::MakeLabel(bubble, std::string(MessageInfo::kMessageText), RectTransform::Fill(16, 12, 16, 12), "",
                    kLineTextSize, kLineTextColor);
  root.AddComponent<MessageInfo>();
  return root;
}

}  // namespace game
