-- The window is set here, before LÖVE opens it, as LÖVE's documentation has a program do: opening it at
-- the default size and resizing it in love.load would cost a second window set-up.
function love.conf(t)
  t.window.title = "Chalkbloom start-up reference"
  t.window.width = 720
  t.window.height = 1280
  t.window.vsync = 0
end
