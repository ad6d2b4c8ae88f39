-- The reference for the start-up benchmark: a minimal LÖVE program whose window (720 × 1280, conf.lua)
-- draws one Korean line with the game's font and quits after its first drawn frame.
local font
function love.load()
  font = love.graphics.newFont("NanumGothic.ttf", 30)
end
local drawn = false
function love.draw()
  love.graphics.setFont(font)
  love.graphics.print("안녕하세요, 선생님! 새 학기가 시작됩니다.", 40, 600)
  drawn = true
end
function love.update()
  if drawn then love.event.quit() end
end
