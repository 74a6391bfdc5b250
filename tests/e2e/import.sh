#!/usr/bin/env bash
# A teacher's chapter made by orvane-import, played on a real screen: a GIFT file of ten
# questions, each right answer written where the teacher put it, imported into the teacher's
# folder (which holds its own closing text and pictures); the program, finding that chapter
# there, scores 10 sur 10 when each question's right answer is chosen, every control found in
# the accessibility tree by its role and name.
# Usage: import.sh <orvane executable, orvane-import beside it> <folder for the screenshots>
set -euo pipefail
program=$(realpath "$1")
importer=$(dirname "$program")/orvane-import
shots=$2
scenario=import
mkdir -p "$shots"
rm -f "$shots/$scenario"-[0-9]*.png "$shots/$scenario-failed.png"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

find_on_screen() { "$here/atspi.py" "$@" 2>"$work/atspi.err" || fail "$(head -c 1500 "$work/atspi.err")"; }
press() {
  local x y
  read -r x y < <(find_on_screen where "$1" "$2")
  click "$x" "$y"
}

# The teacher's folder: the closing text and pictures, then the imported chapter 1000.
content=$work/content
make_content "$content"
# Question q: its right answer "Juste q" first, second or third among the teacher's choices,
# never where the program's key of test 1000 (1 2 1 2 3 2 2 1 2 3) alone would put it for all.
{
  printf '// Un chapitre de gravitation, écrit comme un enseignant écrit du GIFT.\n\n'
  for q in $(seq 1 10); do
    case $((q % 3)) in
    0) answers="=Juste $q ~Faux $q.a ~Faux $q.b" ;;
    1) answers="~Faux $q.a =Juste $q ~Faux $q.b" ;;
    2) answers="~Faux $q.a ~Faux $q.b =Juste $q" ;;
    esac
    picture=""
    [ "$q" = 1 ] && picture='<img src="rond.png" alt="Un disque rouge">'
    printf '::Q%s::[html]<p>Énoncé %s : que vaut 10<sup>-3</sup> ?</p>%s{\n%s\n####Corrigé de la question %s\n}\n\n' \
      "$q" "$q" "$picture" "$answers" "$q"
  done
} >"$work/chapitre.gift"
convert -size 60x40 xc:none -fill red -draw 'rectangle 30,0 59,39' "png32:$work/rond.png"
"$importer" --chapitre 1000 "$work/chapitre.gift" "$content/orvane" >"$work/import.log" 2>&1 ||
  fail "orvane-import refused the chapter: $(cat "$work/import.log")"
grep -q "chapitre 1000 écrit" "$work/import.log" || fail "orvane-import did not say it wrote the chapter"
[ -f "$content/orvane/images/1000.bmp" ] || fail "no picture for question 1"

start_screen
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME=$work/config
start_program "$program" "$content"

press "push button" OK
press "radio button" Physique
press "list item" "Gravitation, Satellites, Chute libre"
press "push button" "Début du test"
for q in $(seq 1 10); do
  # The question box, as a screen reader reads it: the power of ten said in words.
  find_on_screen wait label "" reading "~^Énoncé $q : que vaut 10 puissance moins 3 \\?" >/dev/null
  press "radio button" "Juste $q"
  [ "$q" = 1 ] && shot question
  press "push button" OK
done
find_on_screen wait label "Test terminé" >/dev/null
find_on_screen wait label "Note finale : 10 sur 10" >/dev/null
shot result
echo "$scenario: passed"
