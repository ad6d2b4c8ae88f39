// What the pieces mounted in the class room (the talk manager, the mini-event panel's owner, the start
// panel) need of the room's controller, ClassHourManager, without knowing it: the day's next step, its
// class order, the visit's stress statuses, the touch sound, the weather at the window and the speed.
// ClassHourManager implements it; tests use a small fake.
#pragma once

#include "game/classhours/ClassDay.h"
#include "game/core/Weather.h"

namespace game {

class ClassHourHost {
 public:
  virtual ~ClassHourHost() = default;
  // Plays the next period or ends the day (the class room's ClassTypeFind).
  virtual void ClassTypeFind() = 0;
  // The next period to play, as the controller holds it.
  virtual int ClassOrder() const = 0;
  // Sets the next period in the controller and in the preference "ClassOrder" at once (a carried-out
  // mini event sets 8: the day then ends without periods).
  virtual void SetClassOrder(int classOrder) = 0;
  // The visit's stress statuses (1 normal, 0 chronic), as read when the screen opened.
  virtual const StudentInts& StressStatus() const = 0;
  virtual void TouchSoundPlay() = 0;
  // A talk or a mini event of the day was shown whose words say this weather (RoomWeather.h).
  virtual void ShowWeather(Weather weather) = 0;
  // The speed control's two settings; a change during a try takes effect at the next timed wait.
  virtual void SetTimeFastFactor(float seconds) = 0;
  virtual void SetAniSpeedFactor(float speed) = 0;
};

}  // namespace game
