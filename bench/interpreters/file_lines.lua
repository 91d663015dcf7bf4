-- 100,000 lines written with file:write and read back with file:lines.
local name = os.tmpname()
local out = io.open(name, "w")
for i = 1, 100000 do
    out:write("line ", i, "\n")
end
out:close()
local total = 0
for line in io.lines(name) do
    total = total + #line
end
os.remove(name)
print(total)
