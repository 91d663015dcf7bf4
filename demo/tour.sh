#!/usr/bin/env bash
# A short tour: a handful of the library's functions called through the host, as a
# Visual Basic program would call them. Usage: demo/tour.sh [path to the vudazo command]
set -euo pipefail
vudazo=$(realpath "${1:-build/bin/vudazo}")
cd "$(dirname "${BASH_SOURCE[0]}")"

caption() { printf '\n== %s\n' "$1"; }
# Shows the command as typed, then runs it.
show() {
    printf '$ vudazo %s\n' "$1"
    eval "\"\$vudazo\" $1"
}

caption "Strings"
show "call PCASE 'hello  wORLD'"
show "call INSTRI 0 'Hello World' 'w?RLD'"
show "call PARSEFILESPEC 'C:\DOS\FORMAT.COM' {}"

caption "Calendar"
show "call JULIAN 1 1 2000"
show "call --json JULIANCVT 13689325 0 0 0"

caption "Bits and arrays"
show "call DECIBIN 5"
show "call SHIFTLEFTL 1 31"
show "call ARRAYTOTI '[1,-1,32767,32767]' 4"

caption "Variables"
batch=':dim A AS INTEGER = 1
:dim B AS INTEGER = 2
SWAPI @A @B
:print A
:print B'
printf '$ vudazo batch <<END\n%s\nEND\n' "$batch"
"$vudazo" batch <<<"$batch"

caption "Files (drive C: is a fresh temporary folder)"
drive=$(mktemp -d)
trap 'rm -rf "$drive"' EXIT
files=":dim H AS INTEGER
:dim T AS STRING = 'first line\x0D\x0Asecond line\x0D\x0A'
:dim N AS INTEGER = 25
FCREAT 'C:\\HELLO.TXT' @H
FWRITESTR @T @H @N
FCLOSE @H
FCOPY 'C:\\HELLO.TXT' 'C:\\COPY.TXT'
LCOUNT 'C:\\COPY.TXT'
FSIZEN 'C:\\COPY.TXT'
FCOUNT 'C:\\*.TXT'
VLABELGET C"
printf '$ vudazo batch --drive C=%s,label=DEMO <<END\n%s\nEND\n' "$drive" "$files"
"$vudazo" batch --drive "C=$drive,label=DEMO" <<<"$files"

caption "Forms (a form file, filled and bordered by the library, written as a picture)"
shot=$(mktemp -d)/boxes.png
printf '$ vudazo batch --form forms/boxes.frm < forms/boxes.bat\n'
sed "s|:shot boxes.png|:shot $shot|" forms/boxes.bat | "$vudazo" batch --form forms/boxes.frm
echo "the screen is in $shot"
clock=$(dirname "$shot")/clock.png
show "shot forms/clock.frm $clock --for 2000 --clock 1993-09-13T10:00:00"
echo "the library's Clock, Meter and keyboard status controls are in $clock"

caption "A program (demo/programs/copier: a form, its code and a module that calls the library)"
mkdir -p "$drive/DATA"
printf 'Quarterly report\r\n%.0s' {1..200} >"$drive/DATA/REPORT.TXT"
printf 'Budget line\r\n%.0s' {1..1500} >"$drive/DATA/BUDGET.TXT"
printf 'Remember the milk\r\n' >"$drive/DATA/NOTES.TXT"
copier=$(dirname "$shot")/copier.png
printf '$ vudazo run programs/copier/COPIER.MAK --script programs/copier/tour.script --drive C=%s\n' "$drive"
"$vudazo" run programs/copier/COPIER.MAK --script <(sed "s|:shot copier.png|:shot $copier|" programs/copier/tour.script) \
    --drive "C=$drive"
echo "the copier after its copy is in $copier; C:\BACKUP holds $(ls "$drive/BACKUP" | tr '\n' ' ')"

caption "A program that draws (demo/programs/chart: Line, Circle, Print, Scale and the Printer)"
pictures=$(dirname "$shot")
pages=$(mktemp -d)
printf '$ vudazo run programs/chart/CHART.MAK --script programs/chart/tour.script --printer %s\n' "$pages"
"$vudazo" run programs/chart/CHART.MAK \
    --script <(sed "s|:shot chart.png|:shot $pictures/chart.png|; s|:shot pie.png|:shot $pictures/pie.png|" \
        programs/chart/tour.script) --printer "$pages"
echo "the bars are in $pictures/chart.png, the pie in $pictures/pie.png, the printed page in $pages"
