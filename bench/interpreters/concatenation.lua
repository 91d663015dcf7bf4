-- Two rounds of 50,000 one-character concatenations.
local total = 0
for round = 1, 2 do
    local s = ""
    for i = 1, 50000 do
        s = s .. "x"
    end
    total = total + #s
end
print(total)
