// One chat bubble of the teacher chat: the speaker's picture (`NameProfileObj`), the speaker's name
// (`NameText`) and the bubble with the message (`MessageText`), found by name below its node. A bubble
// that continues the previous speaker's run shows only the message. Owned by the bubble's node; the chat
// builds bubbles with MakeMessageInfo.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace game {

class MessageInfo : public engine::ComponentOf<MessageInfo> {
 public:
  static constexpr std::string_view kNameProfileObj = "NameProfileObj";
  static constexpr std::string_view kNameText = "NameText";
  static constexpr std::string_view kMessageText = "MessageText";

  // The first message of a speaker's run: the text with the speaker's name and picture.
  void NewMessageGenerate(std::string_view message);
  // A message from the same speaker as the one before: the text alone, name and picture hidden.
  void ContinuousMessageGenerate(std::string_view message);

 private:
  void Show(std::string_view message, bool withSpeaker) const;
};

// A default-looking bubble (about 640 × 160): the picture `profileSprite` on the left, `speakerName`
// above the bubble.
engine::Node& MakeMessageInfo(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                              std::string_view speakerName, std::string profileSprite);

}  // namespace game
