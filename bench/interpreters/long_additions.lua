-- Ten million additions in a for loop.
local total = 0
for i = 1, 10000000 do
    total = total + i
    if total > 1000000000 then total = total - 1000000000 end
end
print(total)
