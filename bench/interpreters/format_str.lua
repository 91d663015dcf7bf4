-- 100,000 string.format and tostring calls.
local total = 0
for i = 1, 100000 do
    total = total + #string.format("%.2f", i / 7) + #tostring(i)
end
print(total)
