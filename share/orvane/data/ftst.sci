
Le test est terminé.

Ta note sur 10 est affichée sur l'image ci-contre.

Relis ton cours sur les questions qui t'ont
posé problème, puis recommence le test :
c'est en refaisant les exercices que l'on progresse.

Bon courage pour le baccalauréat !
