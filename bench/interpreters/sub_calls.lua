-- A million calls of a function with three arguments.
local total = 0
local function add_three(a, b, c)
    total = total + a + b + c
end
for i = 1, 1000000 do
    add_three(1, 2, 3)
end
print(total)
