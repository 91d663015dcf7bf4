-- 100,000 string.sub and string.find calls.
local text = "the quick brown fox jumps over the lazy dog"
local found = 0
for i = 1, 100000 do
    local start = i % 40 + 1
    local piece = string.sub(text, start, start + 2)
    found = found + string.find(text, piece, 1, true)
end
print(found)
